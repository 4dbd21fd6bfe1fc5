/*
 * Fills an offer tile from its data and passes purchase taps on with the offer's id. SetUp stores
 * the id, shows the price and spreads the products over two slot lists, matching product and slot
 * by index. The slots are fixed by the template, so filling only shows or hides them.
 */
#include "game/ui/shop/ShopOfferView.h"

#include "game/ui/shop/ShopPack.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SpecialOfferView::SetUp(const Data& data) {
    ProductId = StringHash(data.IapId);
    ShowPrice(price, fallbackText, data.Price);
    TrySetLocalizedText(data.Products, data.Placement);
    TrySetProductItems(data.Products);
}

void SpecialOfferView::AddButtonListener(std::function<void(const std::string&)> action) {
    if (!purchaseButton) {
        return;
    }
    purchaseButton->onClick.AddListener([this, action = std::move(action)] {
        // The id is read at the tap, not here, so the listener can be added before SetUp, as the
        // offer area does.
        if (action) {
            action(ProductId.ToString());
        }
    });
}

void SpecialOfferView::TrySetLocalizedText(const std::vector<ProductItem>& products,
                                           ProductItemPlacement placement) {
    for (std::size_t i = 0; i < productList.size(); ++i) {
        if (!productList[i]) {
            continue;
        }
        const bool shown = i < products.size();
        if (shown) {
            productList[i]->SetUp(products[i], placement);
        }
        productList[i]->gameObject()->SetActive(shown);
    }
}

void SpecialOfferView::TrySetProductItems(const std::vector<ProductItem>& products) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            continue;
        }
        // With two slots, one product hides the second slot, and a third product is not shown.
        const bool shown = i < products.size();
        if (shown) {
            items[i]->SetUp(products[i]).Forget();
        }
        items[i]->gameObject()->SetActive(shown);
    }
}

void SpecialOfferView::OnDestroy() {
    if (purchaseButton) {
        purchaseButton->onClick.RemoveAllListeners();
    }
}

}  // namespace sv
