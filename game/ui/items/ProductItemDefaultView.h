#pragma once

#include "game/ui/items/ProductItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// The plain card: the product's icon and its amount in digits (none for remove ads).
class ProductItemDefaultView : public ProductItemView {
public:
    Ref<Image> icon;
    Ref<Text> amount;

    Task<> SetUp(const ProductItem& item) override;
};

}  // namespace sv
