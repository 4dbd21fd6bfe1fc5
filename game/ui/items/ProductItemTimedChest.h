#pragma once

#include <cstdint>

#include "game/ui/items/InventoryIcon.h"
#include "game/ui/items/ProductItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// A card of the chest-opening window, with its boost and lottery animations.
class ProductItemTimedChest : public ProductItemView {
public:
    static constexpr const char* BoostAnim = "Boost";
    static constexpr const char* SelectAnim = "LotterySelect";
    static constexpr const char* UnselectAnim = "LotteryUnselect";
    // When the boosted amount replaces the old one, into the boost.
    static constexpr float kBoostTextDelaySeconds = 0.66f;

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Text> added;
    Ref<InventoryIcon> inventoryIcon;
    Ref<Animation> anim;

    Task<> SetUp(const ProductItem& item) override;
    void SetIcon(const ProductItem& item);

    // Shows "+delta", plays the boost and, into it, the boosted item's amount; done when both
    // the clip and the text have run (unscaled time). Ends with the card.
    Task<> BoostAnimation(const ProductItem& boosted, std::int64_t delta);
    void QuickSelectAnimation();
    void QuickUnselectAnimation();
    // After `seconds` of unscaled time the label shows the item's named amount.
    Task<> SetTextOnDelay(float seconds, const ProductItem& item);

private:
    Task<> RunBoost(ProductItem boosted, std::int64_t delta);
    Task<> RunTextOnDelay(float seconds, ProductItem item);
};

}  // namespace sv
