/*
 * Fills the shop panel from a Data record and turns taps into calls on the handlers of
 * ShopScreensView. SetUp can run again with new data: it throws away the old rows and builds new
 * ones, while stored tokens keep the two fixed buttons from being hooked twice. Row handlers live
 * on the row's own button and go with it; OnDestroy unhooks the fixed ones. The listeners hold the
 * view by reference, so it must outlive them.
 */
#include "game/ui/popups/ShopWindow.h"

#include <string>
#include <utility>

#include "game/data/meta/ProductStrings.h"
#include "game/services/frontends/ServicesKit.h"
#include "game/ui/game/ShopScreensView.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace sv {
namespace {

// A row that lacks the child or its Text is left as it is, so a template may go without either
// label.
void SetLabel(GameObject& row, std::string_view child, const std::string& text) {
    if (Transform* found = row.transform()->Find(child)) {
        if (auto* label = found->gameObject()->GetComponent<Text>()) {
            label->SetText(text);
        }
    }
}

// Joins the type's name and the amount, so an amount of 5 ends in " x5".
std::string PackLabel(const ShopWindow::ShopPackData& pack) {
    return std::string(Enum<ProductType>::ToString(pack.Product.Type)) + " x" +
           std::to_string(pack.Product.Amount);
}

// Decides both the "FREE" text and the handler a tap goes to, so the two agree.
bool IsTimedClaim(const ShopWindow::ShopPackData& pack) {
    return pack.TransactionType == TransactionType::Free ||
           pack.TransactionType == TransactionType::RewardedAd;
}

std::string PackPrice(const ShopWindow::ShopPackData& pack) {
    // Cost comes first: a pack with a Cost of 250 reads "250 BUCKS" whatever its transaction type.
    // The tap handler in SetUp tests in the same order, and the two must be changed together.
    if (pack.Cost > 0) {
        return std::to_string(pack.Cost) + " BUCKS";
    }
    return IsTimedClaim(pack) ? "FREE" : pack.Price;
}

}  // namespace

void ShopWindow::SetUp(const Data& data, ShopScreensView& view) {
    if (bucksCount) {
        bucksCount->SetText(std::to_string(data.BucksCount));
    }
    if (videoTicketCount) {
        videoTicketCount->SetText(std::to_string(data.VideoTicketCount));
    }
    if (removeAdsButton) {
        removeAdsButton->gameObject()->SetActive(data.ShowRemoveAds);
        // A negative token means not hooked yet. Later calls skip this, so the listener keeps the
        // view from the first call.
        if (removeAdsToken_ < 0) {
            removeAdsToken_ = removeAdsButton->onClick.AddListener([&view] {
                if (view.OnProductPurchased) {
                    // The product id is worked out on the tap, so it follows the pricing group of
                    // that moment and not the one at SetUp.
                    view.OnProductPurchased(
                        ProductStrings::NO_ADS(ServicesKit::GetGroupForABTest("pricing")),
                        PurchaseType::Shop);
                }
            });
        }
    }
    if (closeButton) {
        closeButton->gameObject()->SetActive(!view.isLobby);
        if (closeToken_ < 0) {
            closeToken_ = closeButton->onClick.AddListener([&view] { view.OnClose(); });
        }
    }
    // Must come before the rows are added, or a second SetUp would put the new rows after the old
    // ones.
    ClearRows();
    for (const OfferData& offer : data.TopOffers) {
        // The id is copied into the handler, which runs long after the loop's reference into data
        // is gone.
        AddRow(offer.Prefab, offer.Price, [&view, id = offer.IapId] {
            if (view.OnSpecialOfferClicked) {
                view.OnSpecialOfferClicked(id);
            }
        });
    }
    for (const ShopPackData& pack : data.ShopPackDatas) {
        AddRow(PackLabel(pack), PackPrice(pack), [&view, pack] {
            if (pack.Cost > 0) {
                if (view.OnBucksProductPurchased) {
                    view.OnBucksProductPurchased(pack.Cost, pack.Product);
                }
            } else if (IsTimedClaim(pack)) {
                if (view.OnTimedClaimPurchased) {
                    view.OnTimedClaimPurchased(pack.Product);
                }
            } else if (view.OnProductPurchased) {
                view.OnProductPurchased(pack.IapId, PurchaseType::Shop);
            }
        });
    }
    for (const OfferData& offer : data.BottomOffers) {
        AddRow(offer.Prefab, offer.Price, [&view, id = offer.IapId] {
            if (view.OnSpecialOfferClicked) {
                view.OnSpecialOfferClicked(id);
            }
        });
    }
}

// Counts through top offers, packs and bottom offers in that order: with two top offers, index 2
// is the first pack. Gives null past the end, for a row that is gone or for one without a button.
ButtonBase* ShopWindow::RowButton(std::size_t index) const {
    return index < rows_.size() && rows_[index] ? rows_[index]->GetComponent<ButtonBase>() : nullptr;
}

void ShopWindow::AddRow(const std::string& label, const std::string& price,
                        std::function<void()> tap) {
    if (!rowTemplate || !rows) {
        return;
    }
    GameObject* row = Object::Instantiate(rowTemplate.get(), rows->transform());
    // The size is read before the row is stored, so names start at Row0 and match the index
    // RowButton takes.
    row->SetName("Row" + std::to_string(rows_.size()));
    SetLabel(*row, "Label", label);
    SetLabel(*row, "Price", price);
    if (auto* button = row->GetComponent<ButtonBase>()) {
        button->onClick.AddListener(std::move(tap));
    }
    // Comes last, so the row appears with its texts and its tap already in place.
    row->SetActive(true);
    rows_.emplace_back(row);
}

void ShopWindow::ClearRows() {
    for (const Ref<GameObject>& row : rows_) {
        if (row) {
            // Switched off before Destroy, so the old row leaves the display and the layout even
            // if the object lasts a little longer.
            row->SetActive(false);
            Object::Destroy(row);
        }
    }
    rows_.clear();
}

void ShopWindow::OnDestroy() {
    if (removeAdsButton && removeAdsToken_ >= 0) {
        // The exchange puts the token back to -1 as it is used, so a second call finds nothing to
        // remove.
        removeAdsButton->onClick.RemoveListener(std::exchange(removeAdsToken_, -1));
    }
    if (closeButton && closeToken_ >= 0) {
        closeButton->onClick.RemoveListener(std::exchange(closeToken_, -1));
    }
}

}  // namespace sv
