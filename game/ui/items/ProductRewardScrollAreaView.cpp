/*
 * Fills a scroll area one item at a time: copy the holder, make the card in it, then show it. The
 * holder list outlives a fill, so after a fill of 3 items the next one starts at index 3 with
 * "Holder3".
 */
#include "game/ui/items/ProductRewardScrollAreaView.h"

#include <stdexcept>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace sv {

Task<ProductItemViews> ProductRewardScrollAreaView::SetUp(std::vector<ProductItem> items, std::string location) {
    Task<ProductItemViews> fill = Fill(std::move(items), std::move(location));
    // Ties the coroutine to this view, because it uses the members again after each awaited card.
    fill.TieTo(Ref<ProductRewardScrollAreaView>(this));
    return fill;
}

Task<ProductItemViews> ProductRewardScrollAreaView::Fill(std::vector<ProductItem> items, std::string location) {
    DisableAll();
    ProductItemViews views;
    for (const ProductItem& item : items) {
        // Checked for each item, as either may go during an await; an empty list needs neither and
        // only hides the earlier holders.
        if (!emptyHolder || !contentArea) {
            throw std::runtime_error("The scroll area has no holder to copy");
        }
        GameObject* holder = Object::Instantiate(emptyHolder.get(), contentArea.get());
        holder->SetName("Holder" + std::to_string(holders.size()));
        const Ref<GameObject> made(holder);
        // Listed before its card is made, so a holder whose card fails can still be hidden by the
        // next DisableAll.
        holders.push_back(made);
        Transform* parent = holder->transform();
        if (parent->childCount() > 0) {
            if (holderHasChild) {
                parent = parent->GetChild(0);
            } else {
                Object::Destroy(parent->GetChild(0)->gameObject());
            }
        }
        co_await MakeProductItemView(*parent, location, item, views);
        // The holder may have been destroyed during the await.
        if (made) {
            made->SetActive(true);
        }
    }
    co_return views;
}

void ProductRewardScrollAreaView::DisableAll() {
    for (const Ref<GameObject>& holder : holders) {
        if (holder) {
            holder->SetActive(false);
        }
    }
}

GameObject* ProductRewardScrollAreaView::GetItemHolder(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= holders.size() || !holders[index]) {
        return nullptr;
    }
    return holders[index].get();
}

void ProductRewardScrollAreaView::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace sv
