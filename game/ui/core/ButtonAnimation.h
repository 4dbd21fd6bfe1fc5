#pragma once

#include "game/ui/core/StandardButtonHelper.h"

namespace sv {

// A quick squeeze of a standard button on every click, in real time so it plays while the
// game is paused.
class ButtonAnimation : public StandardButtonHelper {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kStepSeconds = 0.1f;

    void OnDestroy() override;

protected:
    void OnButtonClick() override;
};

}  // namespace sv
