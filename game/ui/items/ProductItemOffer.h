#pragma once

#include "game/ui/items/InventoryIcon.h"
#include "game/ui/items/ProductItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// A card inside a special-offer tile: icon or inventory icon, the named amount, and a badge
// that shows only for more than one.
class ProductItemOffer : public ProductItemView {
public:
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<InventoryIcon> inventoryIcon;
    Ref<GameObject> amountHolder;

    Task<> SetUp(const ProductItem& item) override;
    void SetIcon(const ProductItem& item);
};

}  // namespace sv
