#include "game/ui/universal/PurchaseSuccessWindow.h"

#include <any>
#include <exception>
#include <fmt/format.h>
#include <utility>

#include "game/data/enums/OpenFrom.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/meta/items/ProductItemExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/tasks/Async.h"
#include "platform/tween/TransformTweens.h"

namespace sv {
namespace {

// The holder template for that many items, placed hidden under the area; null when there is none.
GameObject* MakeHolder(RectTransform* parent, int count) {
    const auto* original = Resources::Load<GameObject>(fmt::format(PurchaseSuccessWindow::REWARD_HOLDER_PREFAB, count));
    if (original == nullptr || parent == nullptr) {
        return nullptr;
    }
    GameObject* holder = Object::Instantiate(original, parent);
    holder->SetActive(false);
    return holder;
}

// Grows a transform from nothing to full size on unscaled time; done when the tween is.
Task<> GrowIn(Transform* transform, float seconds, Ease ease) {
    const Tween grow = TransformTweens::Scale(transform, 1.0f, seconds).SetEase(ease).SetUpdate(true);
    // Named: g++ 12 destroys an owning temporary in a co_await operand twice.
    const auto growing = [grow] { return grow.IsActive(); };
    const Task<> grown = Async::WaitWhile(growing);
    co_await grown;
}

// Waits for every chest in the claim queue to be opened, then says the purchase is over; the
// pop-up may be long gone by then, so only the services are held.
Task<> OpenChestsThenAnnounce(std::shared_ptr<TimedChestService> chests, std::shared_ptr<IAPSignals> signals) {
    try {
        co_await chests->CheckChestQueue(OpenFrom::Shop);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Purchase success chest queue");
    }
    signals->AfterPurchaseSuccess.Dispatch();
}

// With chests granted they are opened first; otherwise the purchase is over at once.
void EndPurchase(bool openChest, std::shared_ptr<TimedChestService> chests, std::shared_ptr<IAPSignals> signals) {
    if (openChest) {
        OpenChestsThenAnnounce(std::move(chests), std::move(signals)).Forget();
    } else {
        signals->AfterPurchaseSuccess.Dispatch();
    }
}

}  // namespace

void PurchaseSuccessWindow::Awake() {
    MVCScreenView<>::Awake();
    if (claimButton) {
        claimToken_ = claimButton->onClick.AddListener([this] { OnClose(); });
    }
}

void PurchaseSuccessWindow::OnDestroy() {
    if (claimButton && claimToken_ >= 0) {
        claimButton->onClick.RemoveListener(std::exchange(claimToken_, -1));
    }
    MVCScreenView<>::OnDestroy();
}

Task<> PurchaseSuccessWindow::SetUp(std::vector<ProductItem> items) {
    Task<> setUp = Fill(std::move(items));
    setUp.TieTo(Ref<PurchaseSuccessWindow>(this));
    return setUp;
}

Task<> PurchaseSuccessWindow::Fill(std::vector<ProductItem> items) {
    ProductRewardAreaView* fixed = nullptr;
    ProductRewardScrollAreaView* scroll = nullptr;
    if (TryGetProductRewardArea(static_cast<int>(items.size()), fixed)) {
        currentRewardArea = fixed->gameObject();
        co_await fixed->SetUp(std::move(items), ProductItemExtensions::PurchaseSuccess);
    } else if (TryGetProductScrollRewardArea(scroll)) {
        currentRewardArea = scroll->gameObject();
        co_await scroll->SetUp(std::move(items), ProductItemExtensions::PurchaseSuccess);
    } else {
        Debug::LogError(kNoHolder);
        OnClose();
        co_return;
    }
    co_await RewardAreaAppear();
}

Task<> PurchaseSuccessWindow::RewardAreaAppear() {
    Task<> appear = Appear();
    appear.TieTo(Ref<PurchaseSuccessWindow>(this));
    return appear;
}

Task<> PurchaseSuccessWindow::Appear() {
    if (!currentRewardArea) {
        co_return;
    }
    Transform* area = currentRewardArea->transform();
    area->SetLocalScale(Vector3::zero());
    if (claimButtonContainer) {
        claimButtonContainer->SetLocalScale(Vector3::zero());
    }
    currentRewardArea->SetActive(true);
    co_await GrowIn(area, rewardAreaAppearTime, scaleEase);
    if (claimButtonContainer) {
        co_await GrowIn(claimButtonContainer.get(), kClaimAppearSeconds, scaleEase);
    }
}

bool PurchaseSuccessWindow::TryGetProductRewardArea(int count, ProductRewardAreaView*& area) {
    area = nullptr;
    if (const auto made = views.find(count); made != views.end() && made->second) {
        area = made->second.get();
        return true;
    }
    GameObject* holder = MakeHolder(rewardArea.get(), count);
    if (holder == nullptr) {
        return false;
    }
    area = holder->GetComponent<ProductRewardAreaView>();
    if (area == nullptr || static_cast<int>(area->holders.size()) < count) {
        Object::Destroy(holder);
        area = nullptr;
        return false;
    }
    views[count] = area;
    return true;
}

bool PurchaseSuccessWindow::TryGetProductScrollRewardArea(ProductRewardScrollAreaView*& area) {
    if (!scrollRewards) {
        if (GameObject* holder = MakeHolder(rewardArea.get(), 0)) {
            scrollRewards = holder->GetComponent<ProductRewardScrollAreaView>();
        }
    }
    area = scrollRewards.get();
    return area != nullptr;
}

void PurchaseSuccessWindow::OnClose() {
    CloseClick.Raise();
}

void PurchaseSuccessHandler::OnRegister() {
    finished_ = false;
    // Listening first: a pop-up with no holder for its items closes inside its set-up.
    closeToken_ = view->CloseClick.Add([this] { Close(); });
    SetLayout();
}

void PurchaseSuccessHandler::OnRemove() {
    if (const int token = std::exchange(closeToken_, 0); token != 0 && view.get() != nullptr) {
        view->CloseClick.Remove(token);
    }
    // Replaced on its layer or cleared with the rest: the purchase still ends.
    FinishPurchase();
}

void PurchaseSuccessHandler::SetLayout() {
    const auto* items = view->vo() ? std::any_cast<std::vector<ProductItem>>(&view->vo()->Params()) : nullptr;
    if (items == nullptr) {
        return;
    }
    openChest = false;
    for (const ProductItem& item : *items) {
        openChest = openChest || item.Type == ProductType::Chest;
    }
    view->SetUp(*items).Forget();
}

void PurchaseSuccessHandler::Close() {
    // The clear may remove this mediator: what the tail needs is taken first.
    const bool finished = std::exchange(finished_, true);
    const bool chests = openChest;
    std::shared_ptr<TimedChestService> chestService = timedChestService.get();
    std::shared_ptr<IAPSignals> signals = iapSignals.get();
    ScreenSignalsExt::Clear(*screenSignals, UniversalScreens::PurchaseSuccess);
    if (!finished) {
        EndPurchase(chests, std::move(chestService), std::move(signals));
    }
}

Task<> PurchaseSuccessHandler::PurchaseSuccessChestQueue() {
    return OpenChestsThenAnnounce(timedChestService.get(), iapSignals.get());
}

void PurchaseSuccessHandler::FinishPurchase() {
    if (!std::exchange(finished_, true)) {
        EndPurchase(openChest, timedChestService.get(), iapSignals.get());
    }
}

}  // namespace sv
