#pragma once

#include "game/ui/items/InventoryIcon.h"
#include "game/ui/items/ProductItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// A card of the purchase-success pop-up: icon or inventory icon and the named amount.
class ProductItemPurchaseSuccess : public ProductItemView {
public:
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<InventoryIcon> inventoryIcon;

    Task<> SetUp(const ProductItem& item) override;
    void SetIcon(const ProductItem& item);
};

}  // namespace sv
