#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/signals/IAPSignals.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/items/ProductRewardAreaView.h"
#include "game/ui/items/ProductRewardScrollAreaView.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"

namespace sv {

// What a shop purchase or claim has just granted: a card per item that grows in, then the
// claim button that closes it.
class PurchaseSuccessWindow : public MVCScreenView<> {
public:
    static constexpr const char* REWARD_HOLDER_PREFAB = "Prefabs/PurchaseSuccess/RewardHolder_{0}";
    static constexpr const char* kNoHolder = "Couldn't Instantiate reward holder";
    static constexpr float kClaimAppearSeconds = 0.5f;

    PurchaseSuccessWindow() = default;
    PurchaseSuccessWindow(const PurchaseSuccessWindow& other)
        : MVCScreenView<>(other),
          rewardArea(other.rewardArea),
          claimButtonContainer(other.claimButtonContainer),
          claimButton(other.claimButton),
          scaleEase(other.scaleEase),
          rewardAreaAppearTime(other.rewardAreaAppearTime) {}

    Ref<RectTransform> rewardArea;
    Ref<RectTransform> claimButtonContainer;
    Ref<ButtonBase> claimButton;
    Ease scaleEase = Ease::OutBounce;
    float rewardAreaAppearTime = 0.5f;

    std::map<int, Ref<ProductRewardAreaView>> views;
    Ref<ProductRewardScrollAreaView> scrollRewards;
    Ref<GameObject> currentRewardArea;
    EngineEvent<> CloseClick{"PurchaseSuccess.CloseClick"};

    void Awake() override;
    void OnDestroy() override;

    // Makes and fills the holder for the items, then grows it in; closes the screen when no
    // holder can be made.
    Task<> SetUp(std::vector<ProductItem> items);
    Task<> RewardAreaAppear();
    bool TryGetProductRewardArea(int count, ProductRewardAreaView*& area);
    bool TryGetProductScrollRewardArea(ProductRewardScrollAreaView*& area);
    void OnClose();

private:
    Task<> Fill(std::vector<ProductItem> items);
    Task<> Appear();

    int claimToken_ = -1;
};

// Ends every shop purchase: once the pop-up goes, the chests it granted are opened one by one,
// then the purchase is announced as over. That tail runs exactly once, whichever way the
// pop-up goes (its button, another screen taking its layer, a clear of every screen).
class PurchaseSuccessHandler : public Mediator {
public:
    Inject<PurchaseSuccessWindow*> view{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<IAPSignals> iapSignals{this};

    bool openChest = false;

    void OnRegister() override;
    void OnRemove() override;

    void SetLayout();
    void Close();
    Task<> PurchaseSuccessChestQueue();

private:
    void FinishPurchase();

    int closeToken_ = 0;
    bool finished_ = false;
};

}  // namespace sv
