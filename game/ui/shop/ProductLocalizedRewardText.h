#pragma once

#include "game/data/enums/ProductItemPlacement.h"
#include "game/data/meta/ProductItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// One reward line of an offer tile, in the words of the placement's table.
class ProductLocalizedRewardText : public Behaviour {
public:
    Ref<Text> text;

    void SetUp(const ProductItem& item, ProductItemPlacement placement);
};

}  // namespace sv
