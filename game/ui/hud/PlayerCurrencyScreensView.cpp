/*
 * Keeps the tag and coupon counters and the capacity warning in step with the player's models. The
 * mediator reads the starting values once in OnRegister, then follows the two change signals.
 * After a tag change it works out the warning text again from the whole wallet. The view compares
 * that text with the current one and runs the blink from its own clock in Update.
 */
#include "game/ui/hud/PlayerCurrencyScreensView.h"

#include <string>
#include <utility>

#include "game/data/vo/CurrencyVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace sv {

void PlayerCurrencyScreensView::Write(const Ref<Text>& text, std::int64_t n) {
    if (text) {
        text->SetText(std::to_string(n));
    }
}

void PlayerCurrencyScreensView::SetCapacityWarning(const std::string& warning) {
    if (warning == warning_) {
        return;  // a blink under way goes on
    }
    warning_ = warning;
    // Starting from zero gives a new warning its full first half second on screen.
    blinkClock_ = 0.0f;
    if (capacityWarning) {
        capacityWarning->SetText(warning_);
    }
    ShowWarning(!warning_.empty());
}

bool PlayerCurrencyScreensView::isWarningShown() const {
    // False during the dark half of each blink as well, not just when there is no warning.
    return capacityWarning && capacityWarning->gameObject()->activeSelf() && !warning_.empty();
}

void PlayerCurrencyScreensView::ShowWarning(bool shown) {
    if (capacityWarning) {
        capacityWarning->gameObject()->SetActive(shown);
    }
}

// On for half a second, off for half a second, while there is a warning.
void PlayerCurrencyScreensView::Update() {
    if (warning_.empty()) {
        return;
    }
    // Unscaled time keeps the blink going when game time is slowed or stopped.
    blinkClock_ += Time::unscaledDeltaTime();
    // One long frame can cover several phases: 1.2 s from a clock of 0 toggles twice and leaves
    // 0.2 s for the next phase.
    while (blinkClock_ >= kBlinkSeconds) {
        blinkClock_ -= kBlinkSeconds;
        ShowWarning(!capacityWarning->gameObject()->activeSelf());
    }
}

std::string PlayerCurrencyScreensMediator::CapacityWarning(const CurrencyVo& wallet) {
    // The cast makes the addition 64-bit, so two large counts cannot overflow.
    const std::int64_t tags = static_cast<std::int64_t>(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY)) +
                              wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW);
    // The total goes first: 100 grey and 50 yellow make 150 and give the capacity text even if one
    // kind is also full. Below that, grey is named before yellow.
    if (tags >= kMaxTags) {
        return kMaxCapacity;
    }
    if (wallet.IsCurrencyCapacityFull(CurrencyType::DOG_TAG_GREY, 0)) {
        return kMaxGrey;
    }
    if (wallet.IsCurrencyCapacityFull(CurrencyType::DOG_TAG_YELLOW, 0)) {
        return kMaxYellow;
    }
    return {};
}

void PlayerCurrencyScreensMediator::OnRegister() {
    registered_ = true;
    modelSignals->OnPlayerCurrencyChanged.AddListener(this, &PlayerCurrencyScreensMediator::OnCurrencyChanged);
    modelSignals->OnVideoCouponConsumableChanged.AddListener(
        this, &PlayerCurrencyScreensMediator::OnVideoCouponsChanged);
    if (const auto& wallet = playerModel->PlayerCurrency()) {
        view->UpdateCountGrey(wallet->GetCurrency(CurrencyType::DOG_TAG_GREY));
        view->UpdateCountYellow(wallet->GetCurrency(CurrencyType::DOG_TAG_YELLOW));
    }
    view->UpdateVideoCouponCount(iapModel->GetVideoCouponCount());
    RefreshWarning();
}

void PlayerCurrencyScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    modelSignals->OnPlayerCurrencyChanged.RemoveListener(this, &PlayerCurrencyScreensMediator::OnCurrencyChanged);
    modelSignals->OnVideoCouponConsumableChanged.RemoveListener(
        this, &PlayerCurrencyScreensMediator::OnVideoCouponsChanged);
}

void PlayerCurrencyScreensMediator::OnCurrencyChanged(const PlayerCurrencyChangeArgs& change) {
    if (change.currencyType == CurrencyType::DOG_TAG_GREY) {
        view->UpdateCountGrey(change.newAmount);
    } else if (change.currencyType == CurrencyType::DOG_TAG_YELLOW) {
        view->UpdateCountYellow(change.newAmount);
    } else {
        // Other currencies cannot alter the warning, so they skip the refresh.
        return;
    }
    RefreshWarning();
}

void PlayerCurrencyScreensMediator::RefreshWarning() {
    // Reads the wallet again instead of using the signal's amount, so the model must hold the new
    // count before the signal goes out.
    const auto& wallet = playerModel->PlayerCurrency();
    view->SetCapacityWarning(wallet ? CapacityWarning(*wallet) : std::string());
}

}  // namespace sv
