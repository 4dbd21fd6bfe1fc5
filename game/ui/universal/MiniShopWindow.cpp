/*
 * Runs the mini-shop pop-up: the window shows packs and offers and raises callbacks, and the
 * handler turns these into purchases and refills. A refill goes through SetMiniShop, which fetches
 * the data for the status's key and hands it to the window's SetUp. Store purchases leave as a
 * signal and come back through two others, while bucks purchases and timed claims finish inside
 * one call to the shop service. On its own closing paths the handler writes the outcome into the
 * shared status before clearing the screen; OnRemove covers a pop-up closed from elsewhere.
 */
#include "game/ui/universal/MiniShopWindow.h"

#include <any>
#include <utility>

#include "game/data/enums/ProductType.h"
#include "game/data/enums/TransactionType.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/ui/shop/ShopPackExtensions.h"
#include "game/ui/shop/ShopPackRefreshView.h"
#include "game/ui/shop/ShopPackUsesView.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

bool IsTimedClaim(TransactionType type) {
    return type == TransactionType::Free || type == TransactionType::RewardedAd;
}

// An empty position does not count as hidden, so the tile swap in GetShopItemView never picks a
// null tile.
bool IsHidden(const Ref<ShopPack>& tile) {
    return tile && !tile->gameObject()->activeSelf();
}

}  // namespace

// Of this class's own members, copies only the widget references. Callbacks, records, tiles and
// button hooks start at their defaults, so a copy does not call the original's handler or claim
// its tiles.
MiniShopWindow::MiniShopWindow(const MiniShopWindow& other)
    : MVCScreenView<>(other),
      title(other.title),
      offerArea(other.offerArea),
      packArea(other.packArea),
      canvasGroup(other.canvasGroup),
      closeButton(other.closeButton),
      backgroundCloseButton(other.backgroundCloseButton) {}

void MiniShopWindow::Awake() {
    MVCScreenView<>::Awake();
    // Both buttons raise the same callback. It is read at tap time, so the handler can set it
    // after Awake.
    close_.Hook(closeButton, [this] { Raise(OnCloseClicked); });
    backgroundClose_.Hook(backgroundCloseButton, [this] { Raise(OnCloseClicked); });
}

void MiniShopWindow::Start() {
    MVCScreenView<>::Start();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        UITweens::Fade(canvasGroup.get(), 1.0f, kFadeSeconds).SetUpdate(true);
    }
}

void MiniShopWindow::OnDestroy() {
    close_.Unhook();
    backgroundClose_.Unhook();
    // The handler's lambdas capture the handler itself, so dropping them keeps a destroyed window
    // from calling into it.
    OnProductPurchased = nullptr;
    OnBucksProductPurchased = nullptr;
    OnTimedClaimPurchased = nullptr;
    OnSpecialOfferClicked = nullptr;
    OnCloseClicked = nullptr;
    MVCScreenView<>::OnDestroy();
}

void MiniShopWindow::SetUp(const Data& data) {
    if (title) {
        title->SetText(data.Title);
    }
    // Stored before SetShopPacks, which reads the records and the flag; later taps use the records
    // and the balance.
    packDatas_ = data.ShopPackDatas;
    showRemoveAds_ = data.ShowRemoveAds;
    bucksCount_ = data.BucksCount;
    SetShopPacks();
    SetUpOffers(data.OfferDatas);
}

void MiniShopWindow::SetShopPacks() {
    for (std::size_t p = 0; p < packDatas_.size(); ++p) {
        const ShopPackTileData& pack = packDatas_[p];
        ShopPack* tile = GetShopItemView(p);
        if (tile == nullptr) {
            continue;
        }
        // The tile is hidden rather than left out, so later tiles keep the positions of their
        // records.
        if (pack.Product.Type == ProductType::RemoveAds && !showRemoveAds_) {
            tile->SetActive(false);
            continue;
        }
        tile->SetUp(pack);
        tile->SetActive(true);
        if (IsTimedClaim(pack.TransactionType)) {
            SetRefreshAndUsesView(pack, *tile);
        }
    }
    // Positions past a shorter list have nothing to show.
    for (std::size_t p = packDatas_.size(); p < packTiles_.size(); ++p) {
        if (packTiles_[p]) {
            packTiles_[p]->SetActive(false);
        }
    }
    if (packArea) {
        packArea->SetActive(!packDatas_.empty());
    }
}

// Needs position to be below packDatas_.size(), which is not checked here. A tile whose prefab
// fits the record is reused. Otherwise a hidden tile with the right prefab is swapped in: if
// position 0 needs B but holds A, and hidden position 2 holds B, the two trade places. With no
// such tile, the one in place is returned whatever its prefab; a new tile is made only for an
// empty position.
ShopPack* MiniShopWindow::GetShopItemView(std::size_t position) {
    const ShopPackTileData& pack = packDatas_[position];
    if (position < packTiles_.size() && packTiles_[position]) {
        const std::string prefab =
            ShopPackExtensions::GetPackPrefab(pack.TransactionType, pack.Product.Type);
        if (packTiles_[position]->Prefab == prefab) {
            return packTiles_[position].get();
        }
        // A hidden tile of the right template takes this place; the one here takes its place.
        for (std::size_t other = 0; other < packTiles_.size(); ++other) {
            if (other != position && IsHidden(packTiles_[other]) &&
                packTiles_[other]->Prefab == prefab) {
                // Both sibling indices are read before anything moves, because setting one can
                // shift the other. The list swap changes only which position owns which tile; the
                // sibling indices carry it over to the layout order.
                const int hereIndex = packTiles_[position]->transform()->GetSiblingIndex();
                const int thereIndex = packTiles_[other]->transform()->GetSiblingIndex();
                std::swap(packTiles_[position], packTiles_[other]);
                packTiles_[position]->transform()->SetSiblingIndex(hereIndex);
                packTiles_[other]->transform()->SetSiblingIndex(thereIndex);
                return packTiles_[position].get();
            }
        }
        return packTiles_[position].get();
    }
    if (!packArea) {
        return nullptr;
    }
    ShopPack* tile = packArea->InstantiateShopItem(pack.TransactionType, pack.Product.Type,
                                                   [this](int index) { OnShopPackClicked(index); });
    if (packTiles_.size() <= position) {
        packTiles_.resize(position + 1);
    }
    // A null result is stored too: the position stays empty, later ones do not shift, and the next
    // refill tries again.
    packTiles_[position] = tile;
    return tile;
}

void MiniShopWindow::SetRefreshAndUsesView(const ShopPackTileData& pack, ShopPack& tile) {
    if (tile.RefreshView) {
        tile.RefreshView->SetUp(pack.RefreshTime, pack.CanClaim, pack.MaxUses);
    }
    if (tile.UsesView) {
        tile.UsesView->SetUp(pack.UsesLeft);
    }
}

void MiniShopWindow::OnShopPackClicked(int position) {
    if (position < 0 || position >= static_cast<int>(packDatas_.size())) {
        return;
    }
    const ShopPackTileData& pack = packDatas_[static_cast<std::size_t>(position)];
    switch (pack.TransactionType) {
        case TransactionType::Free:
        case TransactionType::RewardedAd:
            Raise(OnTimedClaimPurchased, pack.Product);
            return;
        case TransactionType::Bucks:
            if (bucksCount_ < pack.Cost) {
                AlertOnIndex(position);
            } else {
                Raise(OnBucksProductPurchased, static_cast<std::int64_t>(pack.Cost), pack.Product);
            }
            return;
        case TransactionType::IAP:
            TarnAnalyticsWrapper::ProductViewed(pack.IapId, "CurrencyPack");
            Raise(OnProductPurchased, pack.IapId, PurchaseType::Shop);
            return;
        default:
            return;
    }
}

void MiniShopWindow::AlertOnIndex(int position) {
    if (position >= 0 && position < static_cast<int>(packTiles_.size()) &&
        packTiles_[static_cast<std::size_t>(position)]) {
        packTiles_[static_cast<std::size_t>(position)]->ShowAlert();
    }
}

void MiniShopWindow::SetUpOffers(const std::vector<SpecialOfferData>& list) {
    ShopOfferAreaView* area = offerArea.get();
    offers_.SetUp(
        list,
        [this, area](const SpecialOfferData& offer) -> SpecialOfferView* {
            return area == nullptr ? nullptr
                                   : area->InstantiateSpecialOfferItem(
                                         offer.Prefab, ShopOfferAreaView::OfferArea::MiniShop,
                                         [this](const std::string& id) {
                                             Raise(OnSpecialOfferClicked, id);
                                         });
        },
        area != nullptr ? area->gameObject() : nullptr);
}

void MiniShopHandler::OnRegister() {
    Mediator::OnRegister();
    // The pointer form of any_cast gives null when the parameter holds another type, instead of
    // throwing. Without a usable status nothing is hooked up, and the empty status_ makes OnRemove
    // skip the unhooking as well.
    const auto& vo = view->vo();
    const auto* status =
        vo ? std::any_cast<std::shared_ptr<MiniShopStatus>>(&vo->Params()) : nullptr;
    if (status == nullptr || !*status) {
        return;
    }
    status_ = *status;
    view->OnProductPurchased = [this](const std::string& id, PurchaseType type) {
        OnPurchaseClick(id, type);
    };
    view->OnBucksProductPurchased = [this](std::int64_t cost, const ProductItem& product) {
        OnPurchaseBucksClick(cost, product);
    };
    view->OnTimedClaimPurchased = [this](const ProductItem& product) { OnTimedClaimClick(product); };
    view->OnSpecialOfferClicked = [this](const std::string& id) { OnSpecialOfferClick(id); };
    view->OnCloseClicked = [this] { OnClose(); };
    iapSignals->OnProductPurchased.AddListener(this, &MiniShopHandler::OnProductPurchased);
    iapSignals->AfterPurchaseSuccess.AddListener(this, &MiniShopHandler::OnAfterPurchaseSuccess);
    // The purchase manager, the store layer and the network can become ready after the pop-up
    // opens, so each of the three has a listener that can fill the window again.
    iapSignals->OnPurchaseManagerInit.AddListener(this, &MiniShopHandler::SetMiniShop);
    globalSignals->UpdateVisuals.AddListener(this, &MiniShopHandler::OnUpdateVisuals);
    restoredToken_ = ZelOfflineDetection::AddOnConnectionRestored([this] { OnConnectionRestored(); });
    storeReadyToken_ = Sdk::purchases().AddInitializedListener([this] { SetMiniShop(); });
    SetMiniShop();
    TarnAnalyticsWrapper::ShopEntered();
}

void MiniShopHandler::OnRemove() {
    if (status_) {
        view->OnProductPurchased = nullptr;
        view->OnBucksProductPurchased = nullptr;
        view->OnTimedClaimPurchased = nullptr;
        view->OnSpecialOfferClicked = nullptr;
        view->OnCloseClicked = nullptr;
        iapSignals->OnProductPurchased.RemoveListener(this, &MiniShopHandler::OnProductPurchased);
        iapSignals->AfterPurchaseSuccess.RemoveListener(this,
                                                        &MiniShopHandler::OnAfterPurchaseSuccess);
        iapSignals->OnPurchaseManagerInit.RemoveListener(this, &MiniShopHandler::SetMiniShop);
        globalSignals->UpdateVisuals.RemoveListener(this, &MiniShopHandler::OnUpdateVisuals);
        ZelOfflineDetection::RemoveOnConnectionRestored(std::exchange(restoredToken_, -1));
        Sdk::purchases().RemoveInitializedListener(std::exchange(storeReadyToken_, -1));
        // Closed from outside its own paths: the opener still gets an answer.
        if (status_->State == MiniShopState::None) {
            Answer(currentState_);
        }
        status_.reset();
    }
    Mediator::OnRemove();
}

void MiniShopHandler::SetMiniShop() {
    if (status_) {
        view->SetUp(shopService->GetMiniShopData(status_->ShopKey));
    }
}

bool MiniShopHandler::IsClickValid() const {
    return clickGuard_.IsClickValid(iapModel->IsLastPurchaseInProgress(),
                                    Time::unscaledTimeAsDouble());
}

void MiniShopHandler::OnPurchaseClick(const std::string& id, PurchaseType purchaseType) {
    if (clickGuard_.TryAccept(iapModel->IsLastPurchaseInProgress(), Time::unscaledTimeAsDouble())) {
        iapSignals->OnPurchaseClick.Dispatch(id, purchaseType);
    }
}

void MiniShopHandler::OnSpecialOfferClick(const std::string& offerId) {
    // Logged before OnPurchaseClick, where the guard may still turn the tap down.
    TarnAnalyticsWrapper::ProductViewed(offerId, kOfferName);
    OnPurchaseClick(offerId, PurchaseType::Offer);
}

void MiniShopHandler::OnPurchaseBucksClick(std::int64_t cost, const ProductItem& product) {
    // A false result changes nothing in the handler: no refill, no new state, and the pop-up stays
    // open.
    if (shopService->TryPurchaseProductWithBucks(cost, product, kPlacement)) {
        AfterShopPurchase();
    }
}

void MiniShopHandler::OnTimedClaimClick(const ProductItem& product) {
    if (shopService->TryClaimTimedProduct(product, kPlacement)) {
        AfterShopPurchase();
    }
}

// Shared ending of bucks purchases and timed claims. The state is set before the closing check
// because that check sends currentState_ as the answer. If the pop-up stays open, the refill shows
// the new data and Purchased remains, so a later close still reports the purchase.
void MiniShopHandler::AfterShopPurchase() {
    SetMiniShop();
    currentState_ = MiniShopState::Purchased;
    TryCloseAfterPurchase();
}

void MiniShopHandler::OnProductPurchased(const std::string& /*id*/) {
    // Only marks the purchase; OnAfterPurchaseSuccess does the closing. The mark has to come
    // first, since an answer given while the state is None turns into Closed.
    currentState_ = MiniShopState::Purchased;
}

void MiniShopHandler::OnAfterPurchaseSuccess() { TryCloseAfterPurchase(); }

void MiniShopHandler::TryCloseAfterPurchase() {
    if (status_ && status_->CloseAfterPurchase) {
        // Answered before the screen is cleared, so that OnRemove finds the answer in place.
        Answer(currentState_);
        Close();
    }
}

void MiniShopHandler::OnClose() {
    // An earlier purchase is kept: Purchased stays Purchased, and only None becomes Closed.
    if (currentState_ == MiniShopState::None) {
        currentState_ = MiniShopState::Closed;
    }
    Answer(currentState_);
    Close();
}

void MiniShopHandler::Close() { ScreenSignalsExt::Clear(*screenSignals, UniversalScreens::MiniShop); }

void MiniShopHandler::OnConnectionRestored() {
    // Before the store is initialized, the refill is left to the initialization listeners.
    if (iapModel->IsInitialized()) {
        SetMiniShop();
    }
}

void MiniShopHandler::OnUpdateVisuals(UpdateVisualEventType kind) {
    if (kind == UpdateVisualEventType::TimedClaim) {
        SetMiniShop();
    }
}

// An answer is never None: a pop-up that goes without a purchase was closed.
void MiniShopHandler::Answer(MiniShopState state) {
    if (status_) {
        status_->State = state == MiniShopState::None ? MiniShopState::Closed : state;
    }
}

}  // namespace sv
