/*
 * Drives one pack tile: Awake hooks the button, SetUp fills the labels and icon, and a tap passes
 * the stored index to clickAction. Widgets are optional, since the templates leave out those a
 * kind of pack does not use, so each is checked before use. ShowPrice is shared with the offer
 * tiles.
 */
#include "game/ui/shop/ShopPack.h"

#include <fmt/format.h>

#include "game/ui/shop/AlertView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/store/EnumTable.h"

namespace sv {

void ShowPrice(const Ref<Text>& price, const Ref<TextFallback>& fallback, const std::string& text) {
    if (!price) {
        return;
    }
    price->SetText(text);
    // An empty text skips the fallback test and leaves the label as visible as it was.
    if (!text.empty() && fallback) {
        price->gameObject()->SetActive(!fallback->TryFallback());
    }
}

void ShopPack::Awake() {
    if (actionButton) {
        clickToken_ = actionButton->onClick.AddListener([this] { OnClick(); });
    }
}

void ShopPack::OnDestroy() {
    if (actionButton && clickToken_ >= 0) {
        // Resetting the token to -1, its "not registered" value, keeps a second call from removing
        // the listener twice.
        actionButton->onClick.RemoveListener(std::exchange(clickToken_, -1));
    }
}

void ShopPack::SetUp(const Data& data) {
    index = data.Index;
    if (amount) {
        amount->SetText(std::to_string(data.Product.Amount));
    }
    if (price) {
        // A bucks price is the cost itself; a store price comes as the store writes it.
        if (data.Cost > 0) {
            // Cost 50 shows "50" even if Price has text; a cost of 0 uses Price.
            price->SetText(std::to_string(data.Cost));
        } else {
            ShowPrice(price, fallbackText, data.Price);
        }
    }
    SetIcon(data.Product.Type, data.IconTarget);
    if (couponContent) {
        couponContent->SetActive(data.Product.Type == ProductType::VideoCoupon);
    }
    Dirty = false;
}

void ShopPack::SetIcon(ProductType productType, std::int32_t iconTarget) {
    const auto* sprite = Resources::Load<SpriteAsset>(
        fmt::format("Textures/ShopPacks/{0}{1}", Enum<ProductType>::ToString(productType), iconTarget));
    // A missing sprite leaves the icon that was there before.
    if (icon && sprite != nullptr) {
        icon->SetSprite(sprite->sprite);
    }
}

void ShopPack::OnClick() {
    if (clickAction) {
        clickAction(index);
    }
}

void ShopPack::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void ShopPack::ShowAlert() {
    if (alertView) {
        alertView->ShowAlert(kNotEnoughBucks, kAlertSeconds);
    }
}

void ShopPack::ClaimAnimation() {
    if (anim) {
        anim->Play(ClaimAnim);
    }
}

}  // namespace sv
