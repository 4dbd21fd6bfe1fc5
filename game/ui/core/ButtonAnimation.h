#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Button;

// A quick squeeze of a standard button on every click, in real time so it plays while the
// game is paused.
class ButtonAnimation : public Behaviour {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kStepSeconds = 0.1f;

    void Start() override;
    void OnDestroy() override;

private:
    void Play();

    Ref<Button> button_;
    int token_ = 0;
};

}  // namespace sv
