/*
 * Turns a pip's state into its two faces, showing at most one and skipping a missing one.
 */
#include "game/ui/lobby/ProgressBarPip.h"

namespace sv {
namespace {

void Show(const Ref<GameObject>& face, bool shown) {
    if (face) {
        face->SetActive(shown);
    }
}

}  // namespace

void ProgressBarPip::SetPipState(PipState state) {
    Show(friendly, state == PipState::Friendly);
    Show(current, state == PipState::Current);
}

}  // namespace sv
