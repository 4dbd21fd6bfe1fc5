/*
 * Plays the opening of a timed chest and, once an ad has been watched, the boost of one of its
 * rewards. The handler takes the screen's parameters, wires the window's callbacks and starts
 * SetUp, which builds the cards and then lets the player tap. That tap runs the sequences one
 * after another up to the ad button. A boost request goes out through the handler and the service,
 * and its result comes back into BoostAnimation. Closing clears the screen and may open the next
 * queued chest.
 */
#include "game/ui/universal/TimedChestOpenWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/screen/SafeAreaBannerPosition.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/core/SetShown.h"
#include "game/ui/popups/OffersBanner.h"
#include "game/ui/universal/TimedChestSprites.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tween/TransformTweens.h"

namespace sv {
namespace {

// Every tween of the screen runs on real time; the task ends with the tween, however it ends.
Task<> Played(Tween tween) {
    // Shared by both callbacks and this coroutine. A tween killed midway may never complete, so
    // the kill also releases the waiter; when both fire, the second TrySetResult changes nothing.
    auto done = std::make_shared<CompletionSource<>>();
    tween.SetUpdate(true).OnComplete([done] { done->TrySetResult(); }).OnKill([done] {
        done->TrySetResult();
    });
    co_await done->GetTask();
}

// Without an object there is no tween, just a default task. Without an ease the tween keeps its
// own default.
Task<> ScaleTo(const Ref<GameObject>& object, const Vector3& scale, float seconds,
               std::optional<Ease> ease = std::nullopt) {
    if (!object) {
        return Task<>();
    }
    Tween tween = TransformTweens::Scale(object->transform(), scale, seconds);
    if (ease) {
        tween.SetEase(*ease);
    }
    return Played(std::move(tween));
}

// The target's position is read once, as the tween is made; moving the marker later does not bend
// the path.
Task<> MoveTo(const Ref<GameObject>& object, const Ref<Transform>& target, float seconds,
              Ease ease) {
    if (!object || !target) {
        return Task<>();
    }
    Tween tween = TransformTweens::Move(object->transform(), target->position(), seconds);
    tween.SetEase(ease);
    return Played(std::move(tween));
}

void SetScale(const Ref<GameObject>& object, const Vector3& scale) {
    if (object) {
        object->transform()->SetLocalScale(scale);
    }
}

}  // namespace

// The card the lottery lights after `current`, which must be below `count`. The sequence tables
// have to lead to every index, since Lottery runs until it lands on the winner. Other counts go
// round in order: with 3 cards, 2 is followed by 0. A count of zero gives 0 and avoids the modulo.
int TimedChestOpenWindow::NextLotteryIndex(int current, int count) {
    switch (count) {
        case 4:
            return boostAnimSeqFour[current];
        case 5:
            return boostAnimSeqFive[current];
        case 6:
            return boostAnimSeqSix[current];
        default:
            return count > 0 ? (current + 1) % count : 0;
    }
}

void TimedChestOpenWindow::Awake() {
    MVCScreenView<>::Awake();
    // A card already wired is kept; otherwise one is made from the template path.
    if (!singleReward && rewardShow && !singleRewardCard.empty()) {
        if (const auto* card = Resources::Load<GameObject>(singleRewardCard)) {
            singleReward = Object::Instantiate(card, rewardShow->transform(), false)
                               ->GetComponent<ProductItemTimedChest>();
        }
    }
    action_.Hook(actionButton, [this] { OnAction(); });
    watchAd_.Hook(watchAdBtn, [this] { OnWatchAd(); });
    noThanks_.Hook(noThanksBtn, [this] { OnClose(); });
    close_.Hook(closeBtn, [this] { OnClose(); });
}

void TimedChestOpenWindow::OnDestroy() {
    // Ends the wait for the no-thanks button, which would otherwise go on to touch it. The source
    // exists only once AdButtonAppear has run.
    if (cts_) {
        cts_->Cancel();
    }
    action_.Unhook();
    watchAd_.Unhook();
    noThanks_.Unhook();
    close_.Unhook();
    MVCScreenView<>::OnDestroy();
}

Task<> TimedChestOpenWindow::SetUp(Data data) {
    chestType_ = data.Type;
    if (chestTitle) {
        chestTitle->SetText(data.ChestTitle);
    }
    if (watchAdBtn) {
        watchAdBtn->SetUp(data.SkipIts);
    }
    DisableAllRewardAreas();
    ResetAnimationObjects();
    // Filling the cards can take several frames. The button stays off until the end, so a tap
    // cannot start the opening before the products are stored.
    SetShown(actionButton, false);

    const int count = static_cast<int>(data.ProductItems.size());
    Ref<ProductRewardAreaView> area;
    Ref<ProductRewardScrollAreaView> scroll;
    // A holder made for exactly this count comes first, then the growing grid. If neither can be
    // made, the screen asks to be closed, as it would have nothing to show.
    if (TryGetProductRewardArea(count, area)) {
        currentRewardArea_ = area->gameObject();
        currentItems_ = co_await area->SetUp(data.ProductItems, std::string(REWARD_LOCATION));
    } else if (TryGetProductScrollRewardArea(scroll)) {
        currentRewardArea_ = scroll->gameObject();
        currentItems_ = co_await scroll->SetUp(data.ProductItems, std::string(REWARD_LOCATION));
    } else {
        Debug::LogError("Couldn't Instantiate reward holder");
        if (OnCloseClicked) {
            OnCloseClicked();
        }
        co_return;
    }
    // Moved only now, because the area set-ups above still read the list.
    currentProducts_ = std::move(data.ProductItems);
    SetChestVisuals();
    SetShown(actionButton, true);
}

// Puts back what an earlier opening changed. MoveBoxSequence leaves the big chest small and at its
// end marker with its rays at zero scale, so position and both scales are restored as well as
// visibility.
void TimedChestOpenWindow::ResetAnimationObjects() {
    SetShown(tapToOpenText, true);
    SetShown(chestTitleObject, true);
    SetShown(bigBox, true);
    SetShown(bigBoxClosedVisual, true);
    SetShown(bixBoxAjarVisual, false);
    SetShown(openBox, false);
    SetShown(rewardShow, false);
    if (bigBox && boxStartPos) {
        bigBox->transform()->SetPosition(boxStartPos->position());
    }
    SetScale(bigBox, Vector3::one());
    SetScale(bigBoxRays, Vector3::one());
    SetShown(watchAdBtn, false);
    SetShown(noThanksBtn, false);
    SetShown(closeBtn, false);
}

// Holders are kept for reuse, so one from an earlier set-up could still be showing.
void TimedChestOpenWindow::DisableAllRewardAreas() {
    for (const auto& [count, area] : views_) {
        SetShown(area, false);
    }
    SetShown(scrollRewards_, false);
}

// Returns the holder inactive; RewardAreaAppear shows it at the end of the opening. Null when
// there is no template or no parent.
Ref<GameObject> TimedChestOpenWindow::LoadHolder(int count) {
    const auto* original =
        Resources::Load<GameObject>(fmt::format(fmt::runtime(REWARD_HOLDER_PREFAB), count));
    if (original == nullptr || !rewardArea) {
        return nullptr;
    }
    GameObject* holder = Object::Instantiate(original, rewardArea.get(), false);
    holder->SetActive(false);
    return holder;
}

bool TimedChestOpenWindow::TryGetProductRewardArea(int count, Ref<ProductRewardAreaView>& area) {
    // A cached entry whose view is gone counts as missing; it is made again and overwritten.
    if (const auto it = views_.find(count); it != views_.end() && it->second) {
        area = it->second;
        return true;
    }
    // Number 0 is the growing grid, so an empty reward list must not look for a fixed holder
    // there.
    if (count <= 0) {
        return false;
    }
    const Ref<GameObject> holder = LoadHolder(count);
    area = holder ? holder->GetComponent<ProductRewardAreaView>() : nullptr;
    if (!area) {
        // A holder without the expected view is of no use and must not stay behind under the
        // reward area.
        if (holder) {
            Object::Destroy(holder.get());
        }
        return false;
    }
    views_[count] = area;
    return true;
}

bool TimedChestOpenWindow::TryGetProductScrollRewardArea(Ref<ProductRewardScrollAreaView>& area) {
    if (!scrollRewards_) {
        const Ref<GameObject> holder = LoadHolder(0);
        scrollRewards_ = holder ? holder->GetComponent<ProductRewardScrollAreaView>() : nullptr;
        if (holder && !scrollRewards_) {
            Object::Destroy(holder.get());
        }
    }
    area = scrollRewards_;
    return static_cast<bool>(area);
}

void TimedChestOpenWindow::SetChestVisuals() {
    if (closedBoxVisual) {
        closedBoxVisual->SetSprite(TimedChestSprites::Load(chestType_, TimedChestSprites::CLOSED));
    }
    for (const Ref<Image>& image : ajarBoxVisual) {
        if (image) {
            image->SetSprite(TimedChestSprites::Load(chestType_, TimedChestSprites::AJAR));
        }
    }
    for (const Ref<Image>& image : openBoxVisual) {
        if (image) {
            image->SetSprite(TimedChestSprites::Load(chestType_, TimedChestSprites::OPEN));
        }
    }
}

void TimedChestOpenWindow::OnAction() {
    // Tied to the window because the sequence goes on using its members after each wait.
    OpenBox().TieTo(Ref<TimedChestOpenWindow>(this)).Forget();
}

Task<> TimedChestOpenWindow::OpenBox() {
    // Hidden before the first wait, so a second tap cannot start the sequence again.
    SetShown(actionButton, false);
    SetShown(tapToOpenText, false);
    SetShown(chestTitleObject, false);
    co_await OpenBoxSequence();
    co_await MoveBoxSequence();
    co_await SmallBoxSequence();
    co_await RewardAppearSequence();
    co_await RewardAreaAppear();
    co_await AdButtonAppear();
}

Task<> TimedChestOpenWindow::Wait(float seconds) {
    // Rounds to whole milliseconds: a fifteenth of a second is 66.7 ms and becomes 67.
    return Async::Delay(static_cast<int>(std::lround(seconds * 1000.0f)), true);
}

Task<> TimedChestOpenWindow::OpenBoxSequence() {
    SetShown(bigBoxClosedVisual, false);
    SetShown(bixBoxAjarVisual, true);
    co_await Wait(boxOpenTime);
}

// First the chest swells, then it shrinks while it travels, each stage waiting for its slowest
// tween. In the template the rays are children of the chest, so their scale multiplies with its
// own: at a boxScaleUp of 1.2 they reach 1.44 times their size.
Task<> TimedChestOpenWindow::MoveBoxSequence() {
    const Vector3 bump(boxScaleUp, boxScaleUp, boxScaleUp);
    co_await Async::WhenAll(ScaleTo(bigBox, bump, boxScaleUpTime, scaleEase),
                            ScaleTo(bigBoxRays, bump, boxScaleUpTime));
    const Vector3 small(smallBoxScale, smallBoxScale, smallBoxScale);
    co_await Async::WhenAll(MoveTo(bigBox, boxEndPos, boxMoveTime, moveEase),
                            ScaleTo(bigBox, small, boxMoveTime, scaleEase),
                            ScaleTo(bigBoxRays, Vector3::zero(), boxMoveTime));
}

Task<> TimedChestOpenWindow::SmallBoxSequence() {
    for (const Ref<GameObject>& ray : chestRays) {
        SetShown(ray, false);
    }
    SetShown(bigBox, false);
    SetShown(openBox, true);
    // Type numbers count from 1 for the rays. A number of 0 gives -1, which turns into a huge
    // unsigned value and fails the size check, so no rays show.
    const auto index = static_cast<std::size_t>(Enum<TimedChestType>::ToNumber(chestType_) - 1);
    if (index < chestRays.size() && chestRays[index]) {
        const Ref<GameObject> ray = chestRays[index];
        // Flat at first, so that the rays grow in height only.
        SetScale(ray, Vector3(1.0f, 0.0f, 1.0f));
        SetShown(ray, true);
        co_await ScaleTo(ray, Vector3::one(), boxRayTime);
    }
}

Task<> TimedChestOpenWindow::RewardAppearSequence() {
    SetScale(rewardShow, Vector3::zero());
    // A copy, because the loop waits between rewards and a new SetUp would replace the member.
    const std::vector<ProductItem> rewards = currentProducts_;
    for (const ProductItem& reward : rewards) {
        if (singleReward) {
            co_await singleReward->SetUp(reward);
        }
        // The last reward ended at the end marker, already shrunk to zero; each one has to start
        // from the chest again.
        if (rewardShow && rewardStartPos) {
            rewardShow->transform()->SetPosition(rewardStartPos->position());
        }
        SetShown(rewardShow, true);
        co_await Async::WhenAll(
            MoveTo(rewardShow, rewardEndPos, singleRewardAppearTime, moveEase),
            ScaleTo(rewardShow, Vector3::one(), singleRewardAppearTime, scaleEase));
        co_await Wait(singleRewardDelayTime);
        co_await ScaleTo(rewardShow, Vector3::zero(), singleRewardDisappearTime, scaleEase);
    }
}

Task<> TimedChestOpenWindow::RewardAreaAppear() {
    // Scaled to zero before it is shown, or the cards would flash at full size for a moment.
    SetScale(currentRewardArea_, Vector3::zero());
    SetShown(currentRewardArea_, true);
    SetShown(openBox, false);
    co_await ScaleTo(currentRewardArea_, Vector3::one(), rewardAreaAppearTime, scaleEase);
}

// Without rewards there is nothing to boost: only the way out shows.
Task<> TimedChestOpenWindow::AdButtonAppear() {
    SetShown(watchAdBtn, !currentProducts_.empty());
    cts_ = std::make_shared<CancellationTokenSource>();
    // This run keeps its own source, so the check below still asks the right one if the member is
    // replaced.
    const auto cts = cts_;
    try {
        co_await Async::Delay(static_cast<int>(std::lround(noThanksButtonTime * 1000.0f)),
                              cts->Token(), true);
    } catch (const OperationCanceledException&) {
    }
    if (!cts->IsCancellationRequested()) {
        SetShown(noThanksBtn, true);
    }
}

void TimedChestOpenWindow::OnWatchAd() {
    if (OnBoostReward) {
        OnBoostReward(currentProducts_);
    }
}

// Takes its item by value, since the caller's reference may end before the animation does.
Task<> TimedChestOpenWindow::BoostAnimation(ProductItem boosted, int winner) {
    // Stops a pending no-thanks button from appearing over the animation.
    if (cts_) {
        cts_->Cancel();
    }
    SetShown(watchAdBtn, false);
    SetShown(noThanksBtn, false);
    const bool allChestCards = std::all_of(
        currentItems_.begin(), currentItems_.end(), [](const Ref<ProductItemView>& card) {
            return dynamic_cast<ProductItemTimedChest*>(card.get()) != nullptr;
        });
    // The smaller size keeps an index valid in both lists. It also covers an empty card list, for
    // which all_of is true.
    const int count = static_cast<int>(std::min(currentItems_.size(), currentProducts_.size()));
    // The given index counts only if it is in range and its reward has the boosted type. Otherwise
    // the first reward of that type wins: with 3 rewards an index of 3 is out of range and starts
    // the search. If none matches, the animation is skipped.
    if (winner < 0 || winner >= count ||
        currentProducts_[static_cast<std::size_t>(winner)].Type != boosted.Type) {
        winner = -1;
        for (int i = 0; i < count; ++i) {
            if (currentProducts_[static_cast<std::size_t>(i)].Type == boosted.Type) {
                winner = i;
                break;
            }
        }
    }
    if (count > 0 && allChestCards && winner >= 0) {
        // With a single card there is nothing to choose between.
        if (currentItems_.size() >= 2) {
            co_await Lottery(winner);
        }
        const ProductItem& won = currentProducts_[static_cast<std::size_t>(winner)];
        // The card gets the new total and the added part: 50 boosted by 25 gives a total of 75 and
        // an addition of 25.
        const ProductItem shown{boosted.Type, won.Amount + boosted.Amount, boosted.Target,
                                boosted.StringTarget};
        const Ref<ProductItemView> card = currentItems_[static_cast<std::size_t>(winner)];
        if (auto* chestCard = dynamic_cast<ProductItemTimedChest*>(card.get())) {
            co_await chestCard->BoostAnimation(shown, boosted.Amount);
        }
    }
    // Whatever the cards could show, the player always gets a way out.
    SetShown(closeBtn, true);
}

// Moves a highlight from card to card, ever slower. It stops only when the speed is down to the
// minimum and the highlight is on the winner, so it may run past the target duration to get there.
// Both frequencies must be above zero, as the wait divides by the speed.
Task<> TimedChestOpenWindow::Lottery(int winner) {
    const std::vector<Ref<ProductItemView>> cards = currentItems_;
    const int count = static_cast<int>(cards.size());
    auto card = [&cards](int index) {
        return dynamic_cast<ProductItemTimedChest*>(cards[static_cast<std::size_t>(index)].get());
    };
    lotteryCard_ = 0;
    const float start = Time::unscaledTime();
    float speed = lotteryInitialFrequency;
    while (speed > lotteryMinFrequency || lotteryCard_ != winner) {
        if (auto* current = card(lotteryCard_)) {
            current->QuickUnselectAnimation();
        }
        lotteryCard_ = NextLotteryIndex(lotteryCard_, count);
        if (auto* next = card(lotteryCard_)) {
            next->QuickSelectAnimation();
        }
        const float t =
            std::clamp((Time::unscaledTime() - start) / lotteryTargetDuration, 0.0f, 1.0f);
        // Speed falls in a straight line with time. From 20 to 4 steps a second over 2 seconds, it
        // is 12 after one second, a wait of 83 ms.
        speed = lotteryInitialFrequency + (lotteryMinFrequency - lotteryInitialFrequency) * t;
        co_await Wait(1.0f / speed);
    }
}

void TimedChestOpenWindow::OnClose() {
    // Empty once the handler is removed; a late click then does nothing.
    if (OnCloseClicked) {
        OnCloseClicked();
    }
}

void TimedChestOpenWindow::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void TimedChestOpenHandler::OnRegister() {
    const auto* param =
        view->vo() ? std::any_cast<TimedChestOpenWindowData>(&view->vo()->Params()) : nullptr;
    if (param == nullptr) {
        return;
    }
    // Set only after the parameters are found, so OnRemove does not undo what was never done.
    registered_ = true;
    TimedChestOpenWindowData data = *param;
    openedFrom_ = data.From;
    // A chest opened as part of a queue run leaves the next one to whoever runs that queue.
    checkQueue_ = !data.ChestQueue;
    screenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::NoSafeArea);
    AdManager::HideBanner(0.0f);
    // Both callbacks are set before SetUp, which calls the close one itself if no holder can be
    // made.
    view->OnBoostReward = [this](const std::vector<ProductItem>& rewards) {
        OnBoostReward(rewards);
    };
    view->OnCloseClicked = [this] { OnClose(); };
    data.ChestTitle = timedChestService->GetChestTitle(data.Type);
    const auto couponEntries = std::count_if(
        data.ProductItems.begin(), data.ProductItems.end(),
        [](const ProductItem& item) { return item.Type == ProductType::VideoCoupon; });
    // Coupons among this chest's rewards are left out of the number on the ad button: 5 in the
    // model and 1 entry here give 4.
    data.SkipIts = iapModel->GetVideoCouponCount() - static_cast<std::int32_t>(couponEntries);
    view->SetUp(std::move(data)).TieTo(Ref<TimedChestOpenWindow>(view.get())).Forget();
}

void TimedChestOpenHandler::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    // The banner and the top safe area come back only for a chest opened from the lobby.
    if (openedFrom_ == OpenFrom::Lobby) {
        screenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::Top);
        ShowBannerUnlessNoAds(*iapModel);
    }
    // These callbacks capture this handler, so neither the view nor the service may keep them
    // after it goes.
    view->OnBoostReward = nullptr;
    view->OnCloseClicked = nullptr;
    timedChestService->BoostAdResult = nullptr;
}

void TimedChestOpenHandler::OnBoostReward(const std::vector<ProductItem>& rewards) {
    // Set before the dispatch, so that a result arriving during it is not missed.
    timedChestService->BoostAdResult = [this](const ProductItem& added, std::int32_t index) {
        OnBoostAdResult(added, index);
    };
    globalSignals->RewardedBoostChestReward.Dispatch(rewards);
}

void TimedChestOpenHandler::OnBoostAdResult(const ProductItem& added, std::int32_t index) {
    view->BoostAnimation(added, index).TieTo(Ref<TimedChestOpenWindow>(view.get())).Forget();
    // One request takes one result; the next tap sets the callback again.
    timedChestService->BoostAdResult = nullptr;
}

void TimedChestOpenHandler::OnClose() {
    ScreenSignalsExt::Clear(*screenSignals, UniversalScreens::ChestOpen);
    if (!checkQueue_) {
        return;
    }
    std::pair<TimedChestType, ChestOpenPlace> popped;
    std::vector<ProductItem> rewards;
    if (timedChestService->PopQueuedChest(popped, rewards)) {
        // The next OnRegister fills in the coupon count and title left blank here. Passing false
        // makes that chest check the queue in turn, so chests follow one another until none is
        // left, and openedFrom_ travels along so that the banner rule still holds for the last.
        ScreenSignalsExt::Open(
            *screenSignals, UniversalScreens::ChestOpen,
            TimedChestOpenWindowData{popped.first, 0, "", std::move(rewards), openedFrom_, false});
    }
}

}  // namespace sv
