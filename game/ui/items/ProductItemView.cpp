#include "game/ui/items/ProductItemView.h"

namespace sv {

Task<> ProductItemView::SetUp(const ProductItem& /*item*/) {
    return {};
}

}  // namespace sv
