/*
 * Runs the countdown before an ad and writes how it ended into a status object shared with whoever
 * opened the screen. The handler starts the window's timer once it finds a status, and the window
 * answers through two events, SkipAd from the button and TimeDone from the timer. Time running out
 * and a spent coupon are answered at once, while the mini-shop route answers later, from a task
 * that outlives the handler. A skip cancels the timer before anything else, so TimeDone can't
 * overwrite the answer.
 */
#include "game/ui/game/IncomingAdWindow.h"

#include <cmath>
#include <utility>

#include "game/data/ext/ProductExtensions.h"
#include "game/data/meta/MiniShopStatus.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/utils/TextFormat.h"
#include "game/meta/shop/MiniShopKeys.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/tasks/Async.h"

namespace sv {

void IncomingAdWindow::Start() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        UITweens::Fade(canvasGroup.get(), 1.0f, kFadeSeconds).SetEase(Ease::Linear).SetUpdate(true);
    }
}

void IncomingAdWindow::OnEnable() {
    MVCScreenView::OnEnable();
    if (skipAdBtn) {
        skipAdBtn->onClick.AddListener([this] { SkipAd.Raise(); });
    }
}

// Mirrors OnEnable, so a window that is switched off and on again raises SkipAd once per tap. It
// clears the button's whole listener list, including listeners added elsewhere.
void IncomingAdWindow::OnDisable() {
    if (skipAdBtn) {
        skipAdBtn->onClick.RemoveAllListeners();
    }
    MVCScreenView::OnDisable();
}

// The timer reads the window's members after each wait, so it has to be cancelled before the
// window goes.
void IncomingAdWindow::OnDestroy() {
    CancelTimer();
    MVCScreenView::OnDestroy();
}

void IncomingAdWindow::SetUp(const Data& data) {
    CancelTimer();
    // A fresh flag for each run: the previous routine keeps its own pointer to the old flag, which
    // stays true, so it can't come back to life beside the new one.
    timerCancelled_ = std::make_shared<bool>(false);
    ShowSeconds(data.Duration);
    if (rewardAmount) {
        rewardAmount->SetText(SafeFormat("+{0}", data.RewardAmount));
    }
    if (fill) {
        fill->SetFillAmount(1.0f);
    }
    StartRoutine(Timer(data.Duration, timerCancelled_));
}

void IncomingAdWindow::CancelTimer() {
    if (timerCancelled_) {
        *timerCancelled_ = true;
    }
}

void IncomingAdWindow::ShowSeconds(int seconds) {
    if (incomingCall) {
        incomingCall->SetText(SafeFormat(incomingCallText, seconds));
    }
}

// Real frame time: the game stands still behind the window, the countdown does not.
Routine IncomingAdWindow::Timer(int duration, std::shared_ptr<bool> cancelled) {
    float remaining = static_cast<float>(duration);
    int shown = duration;
    while (remaining > 0.0f && !*cancelled && !ScreenVisibility::levelCompletedVisible) {
        co_await NextFrame();
        // The flag may have been set during the wait, and the window may be gone by now. The
        // routine owns its copy of the pointer, so this check comes before any member is touched.
        if (*cancelled) {
            co_return;
        }
        remaining -= Time::unscaledDeltaTime();
        if (fill && duration > 0) {
            fill->SetFillAmount(std::max(remaining, 0.0f) / static_cast<float>(duration));
        }
        // Rounds up, so with a duration of 5 the label stays at 5 while 4.2 seconds remain and
        // turns to 4 once 4.0 is reached. At zero or below the label is left alone, so it ends on
        // 1.
        const int seconds = static_cast<int>(std::ceil(remaining));
        if (seconds != shown && seconds > 0) {
            shown = seconds;
            ShowSeconds(seconds);
        }
    }
    // Tells a cancelled run from one that ended by itself. Running out of time and the
    // level-completed screen appearing both go on to empty the bar and raise TimeDone.
    if (*cancelled) {
        co_return;
    }
    if (fill) {
        fill->SetFillAmount(0.0f);
    }
    TimeDone.Raise();
}

void IncomingAdHandler::OnRegister() {
    const std::shared_ptr<IncomingAdStatus>& status = view->screenParam;
    if (!status) {
        return;  // opened without a status: nobody waits for an answer
    }
    currentWindowStatus = status;
    view->SetUp(status->Data);
    // Subscribed after the null check above, so both callbacks can use currentWindowStatus without
    // testing it.
    skipToken_ = view->SkipAd.Add([this] { OnSkipIt(); });
    timeDoneToken_ = view->TimeDone.Add([this] { OnTimeDone(); });
}

void IncomingAdHandler::OnRemove() {
    // Zero means not subscribed. The exchange clears the token, so a second call removes nothing.
    if (const int token = std::exchange(skipToken_, 0); token != 0) {
        view->SkipAd.Remove(token);
    }
    if (const int token = std::exchange(timeDoneToken_, 0); token != 0) {
        view->TimeDone.Remove(token);
    }
    view->CancelTimer();
}

void IncomingAdHandler::OnTimeDone() {
    currentWindowStatus->State = IncomingAdState::TimeDone;
    Close();
}

void IncomingAdHandler::OnSkipIt() {
    view->CancelTimer();
    // With no coupon the mini-shop decides the answer. With one coupon, it is spent here, the
    // count drops to 0 and the state becomes Skipped.
    if (iapModel->GetVideoCouponCount() <= 0) {
        OpenAndWaitForMiniShop(currentWindowStatus, iapModel.get(), screenSignals.get(),
                               modelSignals.get())
            .Forget();
        return;
    }
    SpendCoupon(*iapModel, *modelSignals);
    currentWindowStatus->State = IncomingAdState::Skipped;
    Close();
}

void IncomingAdHandler::SpendCoupon(IIAPModel& iap, ModelSignals& models) {
    iap.AddVideoCoupons(-1, &models.OnVideoCouponConsumableChanged);
    // Saved at once: a coupon spent and then lost to a closed game would buy off an ad twice.
    iap.Save();
    TarnAnalyticsWrapper::EconomyEvent({}, ProductExtensions::VideoCoupon(1), kEconomyPlacement,
                                       "", "");
    AdManager::ResetInterstitialTimers();
}

// Static, with its shared pointers taken by value, because clearing the countdown screen may end
// the handler while this task still waits. Using a member here would tie it to that lifetime.
Task<> IncomingAdHandler::OpenAndWaitForMiniShop(std::shared_ptr<IncomingAdStatus> status,
                                                 std::shared_ptr<IIAPModel> iap,
                                                 std::shared_ptr<ScreenSignals> screens,
                                                 std::shared_ptr<ModelSignals> models) {
    const auto shop = std::make_shared<MiniShopStatus>(MiniShopKeys::REMOVE_ADS_OFFERS,
                                                       /*closeAfterPurchase=*/true);
    ScreenSignalsExt::Clear(*screens, GameScreens::IncomingAd);
    ScreenSignalsExt::Open(*screens, UniversalScreens::MiniShop, shop);
    const Task<> answered =
        Async::WaitUntil([shop] { return shop->State != MiniShopState::None; });
    co_await answered;
    // Leaving the shop without buying counts as the countdown having run out.
    if (shop->State == MiniShopState::Closed) {
        status->State = IncomingAdState::TimeDone;
        co_return;
    }
    status->State = IncomingAdState::PurchaseSkipped;
    // A purchase may have brought either no-ads or coupons. If it brought 3 coupons, one pays for
    // this skip and 2 remain; with no-ads owned, none is taken.
    if (!iap->HasNoAdsPurchased() && iap->GetVideoCouponCount() >= 1) {
        SpendCoupon(*iap, *models);
    }
}

void IncomingAdHandler::Close() { ScreenSignalsExt::Clear(*screenSignals, GameScreens::IncomingAd); }

}  // namespace sv
