/*
 * Keeps the drawn flags, computes the rotation that turns one towards the viewer, and scales them
 * all together to hide or show them. The scale recorded when flags are set is the size the appear
 * animation returns to, so they should be handed over at full size.
 */
#include "game/ui/worldmap/FlagContainer.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tasks/Async.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void FlagContainer::SetFlags(const std::vector<FlagData>& value) {
    flags = value;
    if (!flags.empty() && flags.front().FlagGo) {
        defaultFlagScale = flags.front().FlagGo->transform()->localScale();
    }
}

Quaternion FlagContainer::GetRotationToFlag(std::size_t flagIndex) const {
    if (flagIndex >= flags.size()) {
        throw std::out_of_range("No flag " + std::to_string(flagIndex) + " is drawn");
    }
    const Vector3 middle = flags[flagIndex].FlagFace.middlePoint;
    // The right-hand rotation applies first: the face's middle is turned to the back direction,
    // then the result is tilted.
    return Quaternion::Euler(flagFocusRotationOffset) *
           Quaternion::FromToRotation(middle, Vector3::back());
}

void FlagContainer::HideFlags() {
    for (const FlagData& flag : flags) {
        if (flag.FlagGo) {
            flag.FlagGo->transform()->SetLocalScale(Vector3::zero());
        }
    }
}

Task<> FlagContainer::PlayFlagScaleAnimation(Vector3 endScale, float duration) {
    std::vector<Tween> tweens;
    for (const FlagData& flag : flags) {
        if (flag.FlagGo) {
            tweens.push_back(TransformTweens::Scale(flag.FlagGo->transform(), endScale, duration));
        }
    }
    // Held in a local: a temporary in the await operand is not safe with this compiler.
    std::function<bool()> allDone = [tweens] {
        for (const Tween& tween : tweens) {
            // A tween that is no longer active counts as finished, so a stopped one cannot hold up
            // the wait; without flags the wait is over at once.
            if (tween.IsActive() && !tween.IsComplete()) {
                return false;
            }
        }
        return true;
    };
    const Task<> done = Async::WaitUntil(std::move(allDone));
    co_await done;
}

Task<> FlagContainer::PlayFlagDisappearAnimation(float duration) {
    return PlayFlagScaleAnimation(Vector3::zero(), duration);
}

Task<> FlagContainer::PlayFlagAppearAnimation(float duration) {
    // Starting from zero makes the flags grow whatever scale they had before.
    HideFlags();
    return PlayFlagScaleAnimation(defaultFlagScale, duration);
}

}  // namespace sv
