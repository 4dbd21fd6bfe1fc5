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

void SetLabel(GameObject& row, std::string_view child, const std::string& text) {
    if (Transform* found = row.transform()->Find(child)) {
        if (auto* label = found->gameObject()->GetComponent<Text>()) {
            label->SetText(text);
        }
    }
}

std::string PackLabel(const ShopWindow::ShopPackData& pack) {
    return std::string(Enum<ProductType>::ToString(pack.product.Type)) + " x" +
           std::to_string(pack.product.Amount);
}

std::string PackPrice(const ShopWindow::ShopPackData& pack) {
    switch (pack.payment) {
        case ShopWindow::PackPayment::Bucks: return std::to_string(pack.bucksPrice) + " BUCKS";
        case ShopWindow::PackPayment::TimedClaim: return "FREE";
        case ShopWindow::PackPayment::Store: break;
    }
    return pack.priceText;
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
        if (removeAdsToken_ < 0) {
            removeAdsToken_ = removeAdsButton->onClick.AddListener([&view] {
                if (view.OnProductPurchased) {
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
    ClearRows();
    for (const OfferData& offer : data.TopOffers) {
        AddRow(offer.title, offer.priceText, [&view, id = offer.storeId] {
            if (view.OnSpecialOfferClicked) {
                view.OnSpecialOfferClicked(id);
            }
        });
    }
    for (const ShopPackData& pack : data.ShopPackDatas) {
        AddRow(PackLabel(pack), PackPrice(pack), [&view, pack] {
            switch (pack.payment) {
                case PackPayment::Store:
                    if (view.OnProductPurchased) {
                        view.OnProductPurchased(pack.storeId, PurchaseType::Shop);
                    }
                    break;
                case PackPayment::Bucks:
                    if (view.OnBucksProductPurchased) {
                        view.OnBucksProductPurchased(pack.bucksPrice, pack.product);
                    }
                    break;
                case PackPayment::TimedClaim:
                    if (view.OnTimedClaimPurchased) {
                        view.OnTimedClaimPurchased(pack.product);
                    }
                    break;
            }
        });
    }
    for (const OfferData& offer : data.BottomOffers) {
        AddRow(offer.title, offer.priceText, [&view, id = offer.storeId] {
            if (view.OnSpecialOfferClicked) {
                view.OnSpecialOfferClicked(id);
            }
        });
    }
}

ButtonBase* ShopWindow::RowButton(std::size_t index) const {
    return index < rows_.size() && rows_[index] ? rows_[index]->GetComponent<ButtonBase>() : nullptr;
}

void ShopWindow::AddRow(const std::string& label, const std::string& price,
                        std::function<void()> tap) {
    if (!rowTemplate || !rows) {
        return;
    }
    GameObject* row = Object::Instantiate(rowTemplate.get(), rows->transform());
    row->SetName("Row" + std::to_string(rows_.size()));
    SetLabel(*row, "Label", label);
    SetLabel(*row, "Price", price);
    if (auto* button = row->GetComponent<ButtonBase>()) {
        button->onClick.AddListener(std::move(tap));
    }
    row->SetActive(true);
    rows_.emplace_back(row);
}

void ShopWindow::ClearRows() {
    for (const Ref<GameObject>& row : rows_) {
        if (row) {
            row->SetActive(false);
            Object::Destroy(row);
        }
    }
    rows_.clear();
}

void ShopWindow::OnDestroy() {
    if (removeAdsButton && removeAdsToken_ >= 0) {
        removeAdsButton->onClick.RemoveListener(std::exchange(removeAdsToken_, -1));
    }
    if (closeButton && closeToken_ >= 0) {
        closeButton->onClick.RemoveListener(std::exchange(closeToken_, -1));
    }
}

}  // namespace sv
