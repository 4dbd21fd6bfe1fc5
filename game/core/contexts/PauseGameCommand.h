#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/utils/GamePause.h"

namespace sv {

// The pause hold of the screens that send UISignals.PauseGame: true takes it, false lets go.
// Other pausers hold the game under their own names, so this false never resumes them.
class PauseGameCommand : public MVCCommand<> {
public:
    static constexpr const char* kHold = "UISignals.PauseGame";

    Inject<bool> pause{this};

    void Execute() override {
        if (*pause) {
            GamePause::Hold(kHold);
        } else {
            GamePause::Release(kHold);
        }
    }
};

}  // namespace sv
