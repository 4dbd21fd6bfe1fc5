#pragma once

#include <string>
#include <vector>

#include "game/ui/items/ProductRewardAreaView.h"
#include "platform/engine/GameObject.h"

namespace sv {

// A growing area: every fill adds a holder per item under the content; the holders of earlier
// fills are hidden, never reused.
class ProductRewardScrollAreaView : public Behaviour {
public:
    Ref<RectTransform> contentArea;
    Ref<GameObject> emptyHolder;  // copied for each item
    // The card goes under the holder's first child; without, the holder's first child is
    // dropped and the card goes under the holder itself.
    bool holderHasChild = true;
    std::vector<Ref<GameObject>> holders;

    Task<ProductItemViews> SetUp(std::vector<ProductItem> items, std::string location);
    void DisableAll();
    // The holder of that index among all made so far; null when there is none.
    GameObject* GetItemHolder(int index) const;
    void SetActive(bool active);

private:
    Task<ProductItemViews> Fill(std::vector<ProductItem> items, std::string location);
};

}  // namespace sv
