/*
 * Fires one animator trigger on the press and another on the release, with the ids ButtonBase
 * keeps, so both kinds of button share trigger names.
 */
#include "game/ui/core/ButtonAnimationHelper.h"

#include "game/ui/core/ButtonBase.h"
#include "platform/engine/animation/Animator.h"

namespace sv {

int ButtonAnimationHelper::Up() { return ButtonBase::Up(); }
int ButtonAnimationHelper::Down() { return ButtonBase::Down(); }

void ButtonAnimationHelper::OnPointerDown(PointerEventData& /*eventData*/) {
    if (anim) {
        anim->SetTrigger(Down());
    }
}

void ButtonAnimationHelper::OnPointerUp(PointerEventData& /*eventData*/) {
    if (anim) {
        anim->SetTrigger(Up());
    }
}

}  // namespace sv
