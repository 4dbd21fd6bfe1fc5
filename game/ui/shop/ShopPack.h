#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/enums/ProductType.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/TextFallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class AlertView;
class ShopPackRefreshView;
class ShopPackUsesView;

// One pack tile of the shop: its amount, price and icon; a tap hands the tile's index to the
// window.
class ShopPack : public Behaviour {
public:
    using Data = ShopPackTileData;
    static constexpr const char* ClaimAnim = "ClaimAnim";
    static constexpr const char* kNotEnoughBucks = "Not enough Bucks!";
    static constexpr float kAlertSeconds = 1.0f;

    Ref<ButtonBase> actionButton;
    Ref<Text> amount;
    Ref<Text> price;
    Ref<TextFallback> fallbackText;
    Ref<Image> icon;
    Ref<Animation> anim;
    Ref<AlertView> alertView;
    Ref<ShopPackRefreshView> RefreshView;
    Ref<ShopPackUsesView> UsesView;
    // The coupon pack's size label, shown only on a pack of video coupons.
    Ref<GameObject> couponContent;

    std::function<void(int)> clickAction;
    std::int32_t index = 0;
    std::string Prefab;
    bool Dirty = false;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(const Data& data);
    // "Textures/ShopPacks/<ProductType><icon>"; nothing when it is missing.
    void SetIcon(ProductType productType, std::int32_t iconTarget);
    void SetClickAction(std::function<void(int)> action) { clickAction = std::move(action); }
    void OnClick();
    void SetActive(bool active);
    void ShowAlert();
    void ClaimAnimation();
    void SetDirty(bool dirty) { Dirty = dirty; }

private:
    int clickToken_ = -1;
};

// Shows a price label, or its plain fallback when the label's font lacks the price's glyphs.
void ShowPrice(const Ref<Text>& price, const Ref<TextFallback>& fallback, const std::string& text);

}  // namespace sv
