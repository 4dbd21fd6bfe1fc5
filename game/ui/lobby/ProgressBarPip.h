#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

enum class PipState : std::int32_t { Friendly = 0, Current = 1, Enemy = 2 };

// One area of the campaign's progress bar: won, the one to play, or still the enemy's (neither
// face shown).
class ProgressBarPip : public Behaviour {
public:
    Ref<GameObject> friendly;
    Ref<GameObject> current;

    void SetPipState(PipState state);
    void SetFriendly() { SetPipState(PipState::Friendly); }
    void SetCurrent() { SetPipState(PipState::Current); }
    void SetEnemy() { SetPipState(PipState::Enemy); }
};

}  // namespace sv
