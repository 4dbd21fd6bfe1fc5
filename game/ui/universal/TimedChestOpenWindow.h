#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/enums/OpenFrom.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/meta/chests/TimedChestDataService.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/AdButton.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/items/ProductItemTimedChest.h"
#include "game/ui/items/ProductItemView.h"
#include "game/ui/items/ProductRewardAreaView.h"
#include "game/ui/items/ProductRewardScrollAreaView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"

namespace sv {

// One opened chest, played out: the tap opens the big chest, it moves aside, each reward
// flies out, then the cards show together and a rewarded ad may boost one of them, found by a
// lottery over the cards. Everything runs on unscaled time, so it plays while the game is
// paused. The rewards are granted before the screen shows.
class TimedChestOpenWindow : public MVCScreenView<> {
public:
    using Data = TimedChestOpenWindowData;

    static constexpr std::string_view REWARD_HOLDER_PREFAB =
        "Prefabs/TimedChestOpen/RewardHolder_{0}";
    static constexpr std::string_view REWARD_LOCATION = "TimedChest";
    // The card the lottery's highlight goes to after card i, for four, five and six cards.
    static constexpr int boostAnimSeqFour[] = {1, 3, 0, 2};
    static constexpr int boostAnimSeqFive[] = {1, 3, 0, 4, 2};
    static constexpr int boostAnimSeqSix[] = {1, 3, 0, 5, 2, 4};

    Ref<ButtonBase> actionButton;
    Ref<Transform> rewardArea;
    Ref<GameObject> tapToOpenText;
    Ref<GameObject> chestTitleObject;
    Ref<Text> chestTitle;
    Ref<GameObject> bigBox;
    Ref<GameObject> bigBoxClosedVisual;
    Ref<GameObject> bixBoxAjarVisual;
    Ref<GameObject> bigBoxRays;
    Ref<GameObject> openBox;
    Ref<ProductItemTimedChest> singleReward;
    // Without a card of its own, the flying reward gets one of this template when the screen
    // is made (a template cannot hold another's copy).
    std::string singleRewardCard;
    // Common, Rare, Epic.
    std::vector<Ref<GameObject>> chestRays;
    Ref<GameObject> rewardShow;
    Ref<Transform> rewardStartPos;
    Ref<Transform> rewardEndPos;
    Ref<Transform> boxStartPos;
    Ref<Transform> boxEndPos;
    Ref<Image> closedBoxVisual;
    std::vector<Ref<Image>> ajarBoxVisual;
    std::vector<Ref<Image>> openBoxVisual;
    Ref<AdButton> watchAdBtn;
    Ref<ButtonBase> noThanksBtn;
    Ref<ButtonBase> closeBtn;

    float boxOpenTime = 0.5f;
    float boxScaleUp = 1.2f;
    float boxScaleUpTime = 0.2f;
    float boxMoveTime = 0.5f;
    Ease moveEase = Ease::OutExpo;
    Ease scaleEase = Ease::OutBounce;
    float smallBoxScale = 0.44f;
    float boxRayTime = 0.3f;
    float singleRewardAppearTime = 0.5f;
    float singleRewardDelayTime = 0.1f;
    float singleRewardDisappearTime = 0.3f;
    float rewardAreaAppearTime = 0.5f;
    float noThanksButtonTime = 0.5f;
    float lotteryInitialFrequency = 15.0f;
    float lotteryTargetDuration = 2.5f;
    float lotteryMinFrequency = 3.0f;

    std::function<void(std::vector<ProductItem>)> OnBoostReward;
    std::function<void()> OnCloseClicked;

    // The lottery's next card after `current` among `count`.
    static int NextLotteryIndex(int current, int count);

    Task<> SetUp(Data data);
    Task<> OpenBox();
    Task<> OpenBoxSequence();
    Task<> MoveBoxSequence();
    Task<> SmallBoxSequence();
    Task<> RewardAppearSequence();
    Task<> RewardAreaAppear();
    Task<> AdButtonAppear();
    // `winner` is the card of the boosted reward; -1 takes the first reward of its type.
    Task<> BoostAnimation(ProductItem boosted, int winner = -1);
    void ResetAnimationObjects();
    void DisableAllRewardAreas();
    bool TryGetProductRewardArea(int count, Ref<ProductRewardAreaView>& area);
    bool TryGetProductScrollRewardArea(Ref<ProductRewardScrollAreaView>& area);
    void SetChestVisuals();
    void OnAction();
    void OnWatchAd();
    void OnClose();
    void SetActive(bool active);

    // The card the lottery highlights now.
    int lotteryCard() const { return lotteryCard_; }
    const std::vector<Ref<ProductItemView>>& cards() const { return currentItems_; }

    void Awake() override;
    void OnDestroy() override;

private:
    Task<> Lottery(int winner);
    Task<> Wait(float seconds);
    Ref<GameObject> LoadHolder(int count);

    std::map<int, Ref<ProductRewardAreaView>> views_;
    Ref<ProductRewardScrollAreaView> scrollRewards_;
    std::vector<ProductItem> currentProducts_;
    TimedChestType chestType_ = TimedChestType::None;
    Ref<GameObject> currentRewardArea_;
    std::vector<Ref<ProductItemView>> currentItems_;
    std::shared_ptr<CancellationTokenSource> cts_;
    int lotteryCard_ = 0;
    ButtonHook action_;
    ButtonHook watchAd_;
    ButtonHook noThanks_;
    ButtonHook close_;
};

class TimedChestOpenHandler : public Mediator {
public:
    Inject<TimedChestOpenWindow*> view{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<TimedChestDataService> timedChestDataService{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<CurrencyService> currencyService{this};
    Inject<IIAPModel> iapModel{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnBoostReward(const std::vector<ProductItem>& rewards);
    // The service has granted the boost already; this only shows it on reward `index`.
    void OnBoostAdResult(const ProductItem& added, std::int32_t index);
    void OnClose();

private:
    bool registered_ = false;
    bool checkQueue_ = true;
    OpenFrom openedFrom_ = OpenFrom::Lobby;
};

}  // namespace sv
