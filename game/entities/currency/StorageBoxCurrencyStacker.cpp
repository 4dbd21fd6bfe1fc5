#include "game/entities/currency/StorageBoxCurrencyStacker.h"

#include "game/entities/currency/StackableCurrency.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void StorageBoxCurrencyStacker::UpdateVisualRepresentation() {
    if (!_currencyVo) {
        return;
    }
    const auto grey = static_cast<float>(CountOf(CurrencyType::DOG_TAG_GREY));
    if (visual) {
        visual->SetLocalScale({1.0f, grey, 1.0f});
    }
    if (nextCurrencySource) {
        nextCurrencySource->SetLocalPosition(Vector3::up() * grey * kTagHeight);
    }
}

void StorageBoxCurrencyStacker::OnCurrencyVisualReceived(StackableCurrency& tag) {
    if (!_lastAddedCurrencySource.isValid || !nextCurrencySource) {
        HandBack(tag);
        UpdateVisualRepresentation();
        return;
    }
    PlaceAtSource(tag);
    const Ref<StorageBoxCurrencyStacker> self(this);
    const Ref<StackableCurrency> arriving(&tag);
    TransformTweens::Move(tag.transform(), nextCurrencySource->position(), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self, arriving] {
            if (self && arriving) {
                self->HandBack(*arriving);
                self->UpdateVisualRepresentation();
            }
        });
}

GameObject* StorageBoxCurrencyStacker::GetNextCurrencySource(CurrencyType /*type*/) const {
    return nextCurrencySource ? nextCurrencySource->gameObject() : nullptr;
}

}  // namespace sv
