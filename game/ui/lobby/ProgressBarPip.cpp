/*
 * Sets both faces on each change, so no earlier state stays visible.
 */
#include "game/ui/lobby/ProgressBarPip.h"

#include "game/ui/core/SetShown.h"

namespace sv {

void ProgressBarPip::SetPipState(PipState state) {
    SetShown(friendly, state == PipState::Friendly);
    SetShown(current, state == PipState::Current);
}

}  // namespace sv
