/*
 * Pulls each tag onto the root mapped to its type, then bounces that root from its stored resting
 * scale instead of from one. A root authored at another size thus returns to that size.
 */
#include "game/entities/currency/UpgradeSlotAlignerMultiple.h"

#include <string>

#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/Debug.h"
#include "platform/store/EnumTable.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

CurrencyRootMap UpgradeSlotAlignerMultiple::RootOf(CurrencyType type) const {
    for (const CurrencyRootMap& entry : currencyRoot) {
        if (entry.currencyType == type) {
            return entry;
        }
    }
    return {};
}

void UpgradeSlotAlignerMultiple::CaptureRestingScales() {
    for (CurrencyRootMap& entry : currencyRoot) {
        if (entry.root) {
            // Run this while the roots are at rest: a scale taken in the middle of a bounce would
            // become the size every later bounce starts from.
            entry.onValidateScale = entry.root->localScale();
        }
    }
}

void UpgradeSlotAlignerMultiple::AddCurrencyWithAnim(StackableCurrency& tag) {
    const CurrencyRootMap entry = RootOf(tag.currencyType);
    // Returns before the tag is touched, so its parent and pose stay as they were.
    if (!entry.root) {
        Debug::LogError("UpgradeSlotAlignerMultiple: no root for " +
                        std::string(Enum<CurrencyType>::Name(tag.currencyType)) + " on " + name());
        return;
    }
    Transform* t = tag.transform();
    t->SetParent(entry.root.get(), true);
    TransformTweens::Scale(t, Vector3::one(), kPullSeconds).SetEase(Ease::Linear);
    TransformTweens::LocalMove(t, Vector3::zero(), kPullSeconds).SetEase(Ease::Linear);
    // The callback holds its own copies of the root and scale, because the local entry is gone
    // when the tag lands.
    TransformTweens::LocalRotateQuaternion(t, Quaternion::identity(), kPullSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([root = entry.root, resting = entry.onValidateScale] {
            if (root) {
                Bounce(root.get(), resting);
            }
        });
}

}  // namespace sv
