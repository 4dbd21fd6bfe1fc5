#pragma once

#include "game/data/signals/GameplaySignals.h"

namespace sv {

// One command's hold on the player's control: taking or releasing it twice sends nothing
// more, so a command that ends early can always let go.
class PlayerControlHold {
public:
    void Set(GameplaySignals& signals, bool held) {
        if (held_ != held) {
            held_ = held;
            signals.SetAllowPlayerControl.Dispatch(!held);
        }
    }
    bool held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace sv
