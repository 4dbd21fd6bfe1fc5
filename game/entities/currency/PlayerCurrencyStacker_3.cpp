/*
 * Draws the wallet as two piles set without tweens, with arriving tags kept for a while in a
 * column above them. An add opens a burst and restarts the quiet timer; once the timer has run
 * out, Update closes the burst, redraws the piles and hands the column's tags back. A spend
 * redraws the piles at once. Adds and spends both end by checking whether the full-wallet flash
 * has to start or stop.
 */
#include "game/entities/currency/PlayerCurrencyStacker_3.h"

#include "game/entities/currency/CurrencyPile.h"
#include "game/entities/currency/PlayerCurrencyAligner.h"
#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/Time.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/RenderTweens.h"

namespace sv {

namespace {

void SetCount(MeshRenderer* pile, float count) {
    if (const auto material = CurrencyPile::MaterialOf(pile)) {
        material->SetFloat(CurrencyPile::Collected(), count);
    }
}

}  // namespace

void PlayerCurrencyStacker_3::UpdateVisualRepresentation() {
    if (!_currencyVo) {
        return;
    }
    const auto [grey, yellow] = CurrencyPile::ShowCounts(*_currencyVo, currencyGrey.get(), currencyYellow.get());
    if (currencyGrey) {
        currencyGrey->transform()->SetLocalPosition(Vector3::zero());
        SetCount(currencyGrey.get(), grey);
    }
    if (currencyYellow) {
        // With 5 grey units the yellow pile rests at (5 + 1) * 0.1 = 0.6.
        currencyYellow->transform()->SetLocalPosition(Vector3::up() * (grey + 1.0f) * kStep);
        SetCount(currencyYellow.get(), yellow);
    }
}

Vector3 PlayerCurrencyStacker_3::LocalNextPoint(CurrencyType type) const {
    if (CurrencyPile::PileOf(type, currencyGrey.get(), currencyYellow.get()) == nullptr) {
        return Vector3::zero();
    }
    // Measured from the stacker's origin and not from the pile's own position: 4 units of either
    // type give y = 0.4.
    return Vector3::up() * static_cast<float>(CountOf(type)) * kStep;
}

void PlayerCurrencyStacker_3::OnCurrencyAdd(CurrencyType type, const TransformVo& source) {
    if (auto* column = dynamic_cast<PlayerCurrencyAligner*>(baseCurrencyAligner.get())) {
        // The column starts where the piles end, fixed for the whole burst of arrivals.
        if (!_hasChanged) {
            // With 4 grey and 2 yellow units counted, the column starts at 0.4 and leaves a gap of
            // 0.2 after each type's group.
            column->grayStartOffset = LocalNextPoint(CurrencyType::DOG_TAG_GREY).y;
            column->yellowStartOffset = LocalNextPoint(CurrencyType::DOG_TAG_YELLOW).y;
        }
        if (currencyYellow) {
            currencyYellow->transform()->SetLocalPosition(
                Vector3::up() * static_cast<float>(CountOf(CurrencyType::DOG_TAG_GREY)) * kStep);
        }
    }
    // Set only after the offsets are taken, because a cleared flag is what marks the first add of
    // a burst.
    _hasChanged = true;
    _lastChangeTime = Time::time();
    RequestTag(type, source);
    CheckCapacity();
}

void PlayerCurrencyStacker_3::OnCurrencyVisualReceived(StackableCurrency& tag) {
    DeliverToAligner(baseCurrencyAligner.get(), tag);
}

// A spend alone does not renew the quiet time.
void PlayerCurrencyStacker_3::OnCurrencySpend(CurrencyType /*type*/) {
    // The timer keeps its old value, so a burst opened by a spend more than 0.3 s after the last
    // add is closed by the next Update.
    _hasChanged = true;
    UpdateVisualRepresentation();
    CheckCapacity();
}

void PlayerCurrencyStacker_3::Update() {
    // An add at 10.0 s holds the column through 10.3 s; the first update after that clears it.
    if (!_hasChanged || Time::time() - _lastChangeTime <= kQuietSeconds) {
        return;
    }
    _hasChanged = false;
    UpdateVisualRepresentation();
    HandBackAll(baseCurrencyAligner.get());
}

void PlayerCurrencyStacker_3::CheckCapacity() {
    const bool full = _currencyVo && _currencyVo->IsCapacityFull(0);
    // Work is done only when fullness changes, so further adds to a full wallet do not restart the
    // flash.
    if (full == _isCapacityFullAnimPlaying) {
        return;
    }
    _isCapacityFullAnimPlaying = full;
    for (MeshRenderer* pile : {currencyGrey.get(), currencyYellow.get()}) {
        // The flash loops without end, so it has to stop before the colour is reset below, or it
        // would keep writing over the black.
        CurrencyPile::StopMaterialTweens(pile);
        const auto material = CurrencyPile::MaterialOf(pile);
        if (material == nullptr) {
            continue;
        }
        if (full) {
            RenderTweens::Color(material, CurrencyPile::Color0(), Color(1, 0, 0, 1), kFlashSeconds)
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            material->SetColor(CurrencyPile::Color0(), Color(0, 0, 0, 1));
        }
    }
}

void PlayerCurrencyStacker_3::GenerateInitial() {
    HandBackAll(baseCurrencyAligner.get());
    // The piles alone show the starting totals, so no tags are requested here.
    UpdateVisualRepresentation();
}

GameObject* PlayerCurrencyStacker_3::GetNextCurrencySource(CurrencyType type) const {
    return CurrencyPile::ObjectOf(type, currencyGrey.get(), currencyYellow.get());
}

}  // namespace sv
