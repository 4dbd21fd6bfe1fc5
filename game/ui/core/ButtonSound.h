#pragma once

#include "game/data/enums/SoundType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Button;

// Plays its sound on every click of the standard button on its object.
class ButtonSound : public Behaviour {
public:
    SoundType _soundType = SoundType::TAP;

    void Start() override;
    void OnDestroy() override;

private:
    Ref<Button> button_;
    int token_ = 0;
};

}  // namespace sv
