#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Button;

// A helper beside a standard button: hears each of its clicks from its first frame on.
class StandardButtonHelper : public Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void OnButtonClick() = 0;

private:
    Ref<Button> button_;
    int token_ = 0;
};

}  // namespace sv
