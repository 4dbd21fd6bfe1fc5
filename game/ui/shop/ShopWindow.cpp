/*
 * Fills the shop from one data record and turns taps on its tiles into the callbacks its owner
 * sets. SetUp stores the balance and the remove-ads flag, then rebuilds the pack tiles and the
 * offer tiles from scratch. A pack tile's tap comes back as an index into packDatas, and the
 * record there picks the callback by transaction type. An offer's tap passes its id straight on.
 * Nothing is bought here; a bucks price above the stored balance only makes the tile show an
 * alert.
 */
#include "game/ui/shop/ShopWindow.h"

#include <utility>

#include "game/ui/game/ShopScreensView.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopPackRefreshView.h"
#include "game/ui/shop/ShopPackUsesView.h"
#include "game/ui/shop/ShopOfferView.h"
#include "platform/engine/Object.h"

namespace sv {
namespace {

bool IsTimedClaim(TransactionType transaction) {
    return transaction == TransactionType::Free || transaction == TransactionType::RewardedAd;
}

// Hides each tile before destroying it, so it stops showing at once even if the destruction is
// carried out later. Empty references are skipped, and the list ends up empty.
template <class T>
void DestroyAll(std::vector<Ref<T>>& tiles) {
    for (const Ref<T>& tile : tiles) {
        if (tile) {
            tile->gameObject()->SetActive(false);
            Object::Destroy(tile->gameObject());
        }
    }
    tiles.clear();
}

}  // namespace

void ShopWindow::Awake() {
    if (closeBtn) {
        closeToken_ = closeBtn->onClick.AddListener([this] { OnClose(); });
    }
}

void ShopWindow::OnDestroy() {
    // A token of -1 means no listener is held. The exchange resets it, so a second call does not
    // remove the listener twice.
    if (closeBtn && closeToken_ >= 0) {
        closeBtn->onClick.RemoveListener(std::exchange(closeToken_, -1));
    }
}

void ShopWindow::SetUp(const Data& data, ShopScreensView& view) {
    screenView = &view;
    // Both values are stored before SetUpPacks runs: it reads showRemoveAds, and later taps
    // compare prices with currentBucks.
    showRemoveAds = data.ShowRemoveAds;
    currentBucks = data.BucksCount;
    if (bucksAmount) {
        bucksAmount->SetText(std::to_string(data.BucksCount));
    }
    if (videoTicketAmount) {
        videoTicketAmount->SetText(std::to_string(data.VideoTicketCount));
    }
    if (closeBtn) {
        closeBtn->gameObject()->SetActive(!view.isLobby);
    }
    SetUpPacks(data.ShopPackDatas);
    // One list serves both groups, top offers first, because SetUpOffers destroys the tiles
    // already in the view list; a second call for the bottom offers would wipe the top ones.
    std::vector<OfferData> offerDatas = data.TopOffers;
    offerDatas.insert(offerDatas.end(), data.BottomOffers.begin(), data.BottomOffers.end());
    SetUpOffers(offerDatas, offers, offerArea.get());
}

void ShopWindow::SetUpPacks(const std::vector<ShopPackData>& datas) {
    DestroyAll(packs);
    packsByIndex.clear();
    // Keeps the skipped records too, so indices stay aligned: with record 1 of three hidden, index
    // 2 still reaches the third record in OnShopPackClicked.
    packDatas = datas;
    if (datas.empty() || !shopPackArea) {
        return;
    }
    for (const ShopPackData& data : datas) {
        // The owned remove-ads pack gets no tile; the others keep their records' indices.
        if (data.Product.Type == ProductType::RemoveAds && !showRemoveAds) {
            continue;
        }
        ShopPack* pack = shopPackArea->InstantiateShopItem(data.TransactionType, data.Product.Type,
                                                           [this](int index) { OnShopPackClicked(index); });
        if (pack == nullptr) {
            continue;
        }
        // Named by store id, so a finger (and a test) can find each tile.
        pack->gameObject()->SetName(data.IapId.empty() ? pack->Prefab : data.IapId);
        pack->SetUp(data);
        pack->SetActive(true);
        packs.emplace_back(pack);
        packsByIndex[data.Index] = pack;
        if (IsTimedClaim(data.TransactionType)) {
            if (pack->RefreshView) {
                // The clock is handed over before SetUp, so it is in place if SetUp starts the
                // countdown.
                pack->RefreshView->clock = clock;
                pack->RefreshView->SetUp(data.RefreshTime, data.CanClaim, data.MaxUses);
            }
            if (pack->UsesView) {
                pack->UsesView->SetUp(data.UsesLeft);
            }
        }
    }
    shopPackArea->SetActive(true);
}

void ShopWindow::SetUpOffers(const std::vector<OfferData>& datas, std::vector<Ref<SpecialOfferView>>& views,
                             ShopOfferAreaView* area) {
    if (area == nullptr) {
        return;
    }
    DestroyAll(views);
    if (datas.empty()) {
        return;
    }
    for (const OfferData& data : datas) {
        SpecialOfferView* offer = area->InstantiateSpecialOfferItem(
            data.Prefab, ShopOfferAreaView::OfferArea::Shop, [this](const std::string& id) {
                // Tested at tap time, so the callback may be set or replaced after the tiles are
                // made.
                if (OnSpecialOfferClicked) {
                    OnSpecialOfferClicked(id);
                }
            });
        if (offer == nullptr) {
            continue;
        }
        offer->gameObject()->SetName(data.IapId);
        offer->SetUp(data);
        views.emplace_back(offer);
    }
    area->SetActive(true);
}

void ShopWindow::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void ShopWindow::OnClose() {
    if (screenView) {
        screenView->OnClose();
    }
}

void ShopWindow::OnShopPackClicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= packDatas.size()) {
        return;
    }
    // A copy: a granted purchase refills the window, records and tiles alike.
    const ShopPackData data = packDatas[static_cast<std::size_t>(index)];
    switch (data.TransactionType) {
        case TransactionType::Free:
        case TransactionType::RewardedAd:
            if (OnTimedClaimPurchased) {
                OnTimedClaimPurchased(data.Product);
            }
            break;
        case TransactionType::Bucks:
            // A balance equal to the price is enough: 100 bucks buy a pack costing 100, while 99
            // make its tile show the alert.
            if (currentBucks >= data.Cost) {
                if (OnBucksProductPurchased) {
                    OnBucksProductPurchased(data.Cost, data.Product);
                }
            } else if (const auto tile = packsByIndex.find(data.Index); tile != packsByIndex.end() && tile->second) {
                tile->second->ShowAlert();
            }
            break;
        case TransactionType::IAP:
            if (OnProductPurchased) {
                OnProductPurchased(data.IapId, PurchaseType::Shop);
            }
            break;
        default:
            break;
    }
}

}  // namespace sv
