#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/enums/ProductItemPlacement.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/data/utils/StringHash.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/TextFallback.h"
#include "game/ui/items/ProductItemOffer.h"
#include "game/ui/shop/ProductLocalizedRewardText.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// One special-offer tile: its price, a card and a reward line per product (as many as it has
// slots for), and the purchase button that hands the offer's id on.
class SpecialOfferView : public Behaviour {
public:
    using Data = SpecialOfferData;

    Ref<Text> price;
    Ref<TextFallback> fallbackText;
    Ref<ButtonBase> purchaseButton;
    std::vector<Ref<ProductItemOffer>> items;
    std::vector<Ref<ProductLocalizedRewardText>> productList;
    StringHash ProductId;

    void SetUp(const Data& data);
    void AddButtonListener(std::function<void(const std::string&)> action);
    void TrySetLocalizedText(const std::vector<ProductItem>& products, ProductItemPlacement placement);
    void TrySetProductItems(const std::vector<ProductItem>& products);

    void OnDestroy() override;
};

// A special offer drawn with item cards; nothing of its own.
class SpecialOfferWithItemsView : public Behaviour {};

}  // namespace sv
