/*
 * Draws the grey count as one stretched bar and keeps the landing point at its top, which serves
 * both as the target of arriving tags and as the source of leaving ones. Without a valid source or
 * a landing point, a tag is handed back with no flight.
 */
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
        // With 10 grey units the point sits at 10 * 0.0485 = 0.485.
        nextCurrencySource->SetLocalPosition(Vector3::up() * grey * kTagHeight);
    }
}

void StorageBoxCurrencyStacker::OnCurrencyVisualReceived(StackableCurrency& tag) {
    if (!_lastAddedCurrencySource.isValid || !nextCurrencySource) {
        HandBackAndRefresh(tag);
        return;
    }
    PlaceAtSource(tag);
    // The target is read once, so a later count change does not bend this flight.
    TransformTweens::Move(tag.transform(), nextCurrencySource->position(), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(HandBackOnLanding(tag));
}

GameObject* StorageBoxCurrencyStacker::GetNextCurrencySource(CurrencyType /*type*/) const {
    return nextCurrencySource ? nextCurrencySource->gameObject() : nullptr;
}

}  // namespace sv
