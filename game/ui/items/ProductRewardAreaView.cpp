/*
 * Fills a row of holders with product cards, one item per holder by index. Fill awaits each card's
 * set-up before making the next, and the finished task carries the views in item order.
 */
#include "game/ui/items/ProductRewardAreaView.h"

#include <stdexcept>

#include "game/meta/items/ProductItemExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace sv {

Task<> MakeProductItemView(Transform& parent, const std::string& location, const ProductItem& item,
                           ProductItemViews& made) {
    const GameObject* original = ProductItemExtensions::GetViewFromType(ProductType::None, 0, location);
    if (original == nullptr) {
        throw std::runtime_error("No product item view " + ProductItemExtensions::GetViewPath(location));
    }
    GameObject* card = Object::Instantiate(original, &parent);
    auto* view = card->GetComponent<ProductItemView>();
    if (view == nullptr) {
        throw std::runtime_error(ProductItemExtensions::GetViewPath(location) + " holds no product item view");
    }
    // Listed before its set-up starts, so the caller's list already holds the card while the
    // returned task is running.
    made.emplace_back(view);
    return view->SetUp(item);
}

Task<ProductItemViews> ProductRewardAreaView::SetUp(std::vector<ProductItem> items, std::string location) {
    Task<ProductItemViews> fill = Fill(std::move(items), std::move(location));
    fill.TieTo(Ref<ProductRewardAreaView>(this));
    return fill;
}

// Items and location are taken by value because the coroutine reads them again after each await.
Task<ProductItemViews> ProductRewardAreaView::Fill(std::vector<ProductItem> items, std::string location) {
    ProductItemViews views;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With three items and two holders, the first two cards are made before index 2 throws.
        if (i >= holders.size() || !holders[i]) {
            throw std::runtime_error("No reward holder " + std::to_string(i));
        }
        Transform& holder = *holders[i];
        // A card left from an earlier fill makes way; only the holder's first child is removed.
        if (holder.childCount() > 0) {
            Object::Destroy(holder.GetChild(0)->gameObject());
        }
        co_await MakeProductItemView(holder, location, items[i], views);
    }
    co_return views;
}

void ProductRewardAreaView::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace sv
