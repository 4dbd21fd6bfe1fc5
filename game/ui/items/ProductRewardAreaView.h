#pragma once

#include <string>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/ui/items/ProductItemView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Task.h"

namespace sv {

using ProductItemViews = std::vector<Ref<ProductItemView>>;

// Makes the card of a location's kind under a parent and sets it up; throws when the card
// cannot be made (no template, or a template without a card).
Task<> MakeProductItemView(Transform& parent, const std::string& location, const ProductItem& item,
                           ProductItemViews& made);

// A fixed area: one holder per item, chosen by the window to have enough of them.
class ProductRewardAreaView : public Behaviour {
public:
    std::vector<Ref<RectTransform>> holders;

    // The cards in item order, each set up before the next is made; a failing card fails the
    // whole, the cards made before it stay.
    Task<ProductItemViews> SetUp(std::vector<ProductItem> items, std::string location);
    void SetActive(bool active);

private:
    Task<ProductItemViews> Fill(std::vector<ProductItem> items, std::string location);
};

}  // namespace sv
