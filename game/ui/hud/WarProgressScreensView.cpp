/*
 * Drives a level progress bar with its army marker and keeps four counters current. Registration
 * adds listeners, lays out the flags, draws the first progress and fills the counters from the
 * models; later changes arrive through signals. The number of flags sets how much of the bar one
 * section takes, so flags have to be placed before progress is drawn.
 */
#include "game/ui/hud/WarProgressScreensView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void WarProgressScreensView::SetProgress(float progress, std::int32_t part) {
    // Three flags cut the bar into four steps of 0.25, so part 2 with progress 0.5 gives 0.5 +
    // 0.125 = 0.625. Without flags one step is the whole bar.
    const float step = 1.0f / static_cast<float>(flags.size() + 1);
    const float value = std::clamp(step * static_cast<float>(part) + step * progress, 0.0f, 1.0f);
    if (blueArmy) {
        // A punch still running from an earlier update is stopped and the scale reset, so quick
        // successive kills do not start from a scale caught midway.
        Tweens::Kill(blueArmy.get());
        blueArmy->SetLocalScale(Vector3::one());
        TransformTweens::PunchScale(blueArmy.get(), Vector3(0.3f, 0.3f, 0.3f), 0.1f, 1, 1.0f);
        blueArmy->SetPosition(AlongBar(value));
    }
    if (blueProgress) {
        Tweens::Kill(blueProgress.get());
        blueProgress->SetFillAmount(value);
    }
}

void WarProgressScreensView::SetFlagCount(std::int32_t count) {
    if (!pfFlag) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        GameObject* flag = Object::Instantiate(pfFlag.get(), flagRoot ? flagRoot.get() : transform());
        flag->SetActive(true);
        if (Text* letter = flag->GetComponentInChildren<Text>(true)) {
            letter->SetText(std::string(1, static_cast<char>('A' + i)));
        }
        // For 3 flags this gives 0.25, 0.5 and 0.75, the same boundaries SetProgress derives from
        // the size of the flag list.
        const float t = static_cast<float>(i + 1) / static_cast<float>(count + 1);
        flag->transform()->SetPosition(AlongBar(std::clamp(t, 0.0f, 1.0f)));
        flags.emplace_back(flag);
    }
}

Vector3 WarProgressScreensView::AlongBar(float t) const {
    // If either end marker is missing, flags and army all fall back to the view's own position.
    // Callers clamp t, as nothing here keeps it between the ends.
    if (!barStart || !barEnd) {
        return transform()->position();
    }
    const Vector3 start = barStart->position();
    return start + (barEnd->position() - start) * t;
}

void WarProgressScreensView::Write(const Ref<Text>& text, std::int64_t n) {
    if (text) {
        text->SetText(std::to_string(n));
    }
}

float WarProgressScreensMediator::killRatio() const {
    const auto& level = runtimeLevelData->runtimeLevelDataVo();
    // A missing level also yields 0, and the count test keeps the division away from zero. With 5
    // of 20 enemies killed the result is 0.25.
    if (!level || level->enemyUnitCount <= 0) {
        return 0.0f;
    }
    return static_cast<float>(level->killedEnemyUnitCount) /
           static_cast<float>(level->enemyUnitCount);
}

void WarProgressScreensMediator::OnRegister() {
    registered_ = true;
    modelSignals->OnPlayerCurrencyChanged.AddListener(this,
                                                      &WarProgressScreensMediator::OnCurrencyChanged);
    modelSignals->OnVideoCouponConsumableChanged.AddListener(
        this, &WarProgressScreensMediator::OnVideoCouponsChanged);
    modelSignals->OnBucksConsumableChanged.AddListener(this,
                                                       &WarProgressScreensMediator::OnBucksChanged);
    iapSignals->UpdatedPurchases.AddListener(this, &WarProgressScreensMediator::OnPurchasesUpdated);

    const auto& level = runtimeLevelData->runtimeLevelDataVo();
    // Flags mark inner boundaries only: 4 sections get 3 flags, a single section gets none.
    if (level && level->sectionCount() > 1) {
        view->SetFlagCount(level->sectionCount() - 1);
    }
    ShowProgress();
    // Without a wallet the two tag counters keep their present text until a currency change
    // arrives.
    if (const auto& wallet = playerModel->PlayerCurrency()) {
        view->UpdateCountGrey(wallet->GetCurrency(CurrencyType::DOG_TAG_GREY));
        view->UpdateCountYellow(wallet->GetCurrency(CurrencyType::DOG_TAG_YELLOW));
    }
    view->UpdateBucksCount(iapModel->GetBucks());
    view->UpdateVideoCouponCount(iapModel->GetVideoCouponCount());
    gameplaySignals->OnUnitDied.AddListener(this, &WarProgressScreensMediator::OnUnitDied);
}

void WarProgressScreensMediator::OnRemove() {
    // Listeners are removed only after a registration, and just once, because the exchange resets
    // the flag.
    if (!std::exchange(registered_, false)) {
        return;
    }
    modelSignals->OnPlayerCurrencyChanged.RemoveListener(
        this, &WarProgressScreensMediator::OnCurrencyChanged);
    modelSignals->OnVideoCouponConsumableChanged.RemoveListener(
        this, &WarProgressScreensMediator::OnVideoCouponsChanged);
    modelSignals->OnBucksConsumableChanged.RemoveListener(
        this, &WarProgressScreensMediator::OnBucksChanged);
    iapSignals->UpdatedPurchases.RemoveListener(this,
                                                &WarProgressScreensMediator::OnPurchasesUpdated);
    gameplaySignals->OnUnitDied.RemoveListener(this, &WarProgressScreensMediator::OnUnitDied);
}

void WarProgressScreensMediator::OnCurrencyChanged(const PlayerCurrencyChangeArgs& change) {
    // The signal carries the new total, so it is written as it is; other currencies have no
    // counter here and are ignored.
    if (change.currencyType == CurrencyType::DOG_TAG_YELLOW) {
        view->UpdateCountYellow(change.newAmount);
    } else if (change.currencyType == CurrencyType::DOG_TAG_GREY) {
        view->UpdateCountGrey(change.newAmount);
    }
}

// The unit itself is not needed, since the kill counts are read again from the runtime level.
void WarProgressScreensMediator::OnUnitDied(const std::shared_ptr<UnitVo>& /*unit*/) { ShowProgress(); }

void WarProgressScreensMediator::ShowProgress() {
    const auto& level = runtimeLevelData->runtimeLevelDataVo();
    // With no runtime level both arguments are 0 and the bar is drawn empty.
    view->SetProgress(killRatio(), level ? level->currentSectionIndex : 0);
}

}  // namespace sv
