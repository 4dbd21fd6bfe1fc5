/*
 * Pulls a tag to this transform's origin and punches the slot's scale when it lands. The tag is
 * not recorded, so removal, lookup and clearing only log that they are unsupported, and those with
 * a result return null or an empty list.
 */
#include "game/entities/currency/UpgradeSlotAligner.h"

#include "game/entities/currency/StackableCurrency.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void UpgradeSlotAligner::Bounce(Transform* slot, const Vector3& restingScale) {
    // A punch cut off midway leaves the scale away from rest. Without this reset, quick arrivals
    // would make the slot drift in size.
    Tweens::Kill(slot);
    slot->SetLocalScale(restingScale);
    TransformTweens::PunchScale(slot, Vector3::one() * kBounce, kBounceSeconds, 1, 1.0f);
}

void UpgradeSlotAligner::AddCurrencyWithAnim(StackableCurrency& tag) {
    Transform* t = tag.transform();
    t->SetParent(transform(), true);
    TransformTweens::LocalMove(t, Vector3::zero(), kPullSeconds).SetEase(Ease::Linear);
    // Held as a Ref and tested on landing, since the slot may be destroyed during the 0.2 s pull.
    const Ref<Transform> slot(transform());
    TransformTweens::LocalRotateQuaternion(t, Quaternion::identity(), kPullSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([slot] {
            if (slot) {
                Bounce(slot.get(), Vector3::one());
            }
        });
}

void UpgradeSlotAligner::AddCurrencyInstant(StackableCurrency& /*tag*/) {}

// Null entries are skipped. The rest go through the virtual AddCurrencyInstant, so a subclass that
// overrides it is served too.
void UpgradeSlotAligner::AddAllInstant(const std::vector<StackableCurrency*>& tags) {
    for (StackableCurrency* tag : tags) {
        if (tag != nullptr) {
            AddCurrencyInstant(*tag);
        }
    }
}

StackableCurrency* UpgradeSlotAligner::RemoveCurrency(CurrencyType /*type*/) {
    LogUnsupported("UpgradeSlotAligner", "RemoveCurrency");
    return nullptr;
}

StackableCurrency* UpgradeSlotAligner::GetNextCurrency(CurrencyType /*type*/) {
    LogUnsupported("UpgradeSlotAligner", "GetNextCurrency");
    return nullptr;
}

std::vector<StackableCurrency*> UpgradeSlotAligner::GetAll() {
    LogUnsupported("UpgradeSlotAligner", "GetAll");
    return {};
}

void UpgradeSlotAligner::Clear() { LogUnsupported("UpgradeSlotAligner", "Clear"); }

}  // namespace sv
