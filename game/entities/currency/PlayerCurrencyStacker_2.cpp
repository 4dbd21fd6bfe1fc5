/*
 * Draws the wallet as two piles whose counts are tweened in their materials, with the yellow pile
 * moved to sit on the grey one. An arriving tag is only a flight effect: it is parented here,
 * flown to a point above its pile and handed back when its rotation tween completes. If the last
 * add has no valid source there is no flight and the tag is handed back at once.
 */
#include "game/entities/currency/PlayerCurrencyStacker_2.h"

#include "game/entities/currency/CurrencyPile.h"
#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void PlayerCurrencyStacker_2::UpdateVisualRepresentation() {
    if (!_currencyVo) {
        return;
    }
    const auto [grey, yellow] = CurrencyPile::ShowCounts(*_currencyVo, currencyGrey.get(), currencyYellow.get());
    if (currencyGrey) {
        CurrencyPile::StopMaterialTweens(currencyGrey.get());
        currencyGrey->transform()->SetLocalPosition(Vector3::zero());
        RenderTweens::Float(CurrencyPile::MaterialOf(currencyGrey.get()), CurrencyPile::Collected(), grey,
                            kCountSeconds);
    }
    if (currencyYellow) {
        CurrencyPile::StopMaterialTweens(currencyYellow.get());
        // The earlier move is killed first, or two tweens would pull the pile toward different
        // heights. With 5 grey units the pile heads for y = 0.5.
        Tweens::Kill(currencyYellow->transform());
        TransformTweens::LocalMove(currencyYellow->transform(), Vector3::up() * grey * kStep, kFlightSeconds);
        RenderTweens::Float(CurrencyPile::MaterialOf(currencyYellow.get()), CurrencyPile::Collected(), yellow,
                            kCountSeconds);
    }
}

Vector3 PlayerCurrencyStacker_2::LocalNextPoint(CurrencyType type) const {
    const MeshRenderer* pile = CurrencyPile::PileOf(type, currencyGrey.get(), currencyYellow.get());
    if (pile == nullptr) {
        return Vector3::zero();
    }
    // With the grey pile at y = 0 and 4 grey units counted, y is (4 + 1) * 0.1 = 0.5. The pile's
    // present position is used, even while it is still moving.
    return pile->transform()->localPosition() + Vector3::up() * static_cast<float>(CountOf(type) + 1) * kStep;
}

void PlayerCurrencyStacker_2::OnCurrencyVisualReceived(StackableCurrency& tag) {
    if (!_lastAddedCurrencySource.isValid) {
        HandBackAndRefresh(tag);
        return;
    }
    Transform* t = tag.transform();
    // Parented before the tweens start, because their targets are in this transform's local space.
    t->SetParent(transform(), true);
    PlaceAtSource(tag);
    const Vector3 p = LocalNextPoint(tag.currencyType);
    TransformTweens::LocalMoveY(t, p.y, kFlightSeconds).SetEase(Ease::Linear);
    // InQuart starts slowly: at half time X and Z have covered 1/16 of their way and Y half, so
    // the tag swings in over the pile late.
    TransformTweens::LocalMoveX(t, p.x, kFlightSeconds).SetEase(Ease::InQuart);
    TransformTweens::LocalMoveZ(t, p.z, kFlightSeconds).SetEase(Ease::InQuart);
    // It lasts as long as the moves, so its completion also marks the landing.
    TransformTweens::LocalRotateQuaternion(t, Quaternion::identity(), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(HandBackOnLanding(tag));
}

GameObject* PlayerCurrencyStacker_2::GetNextCurrencySource(CurrencyType type) const {
    return CurrencyPile::ObjectOf(type, currencyGrey.get(), currencyYellow.get());
}

}  // namespace sv
