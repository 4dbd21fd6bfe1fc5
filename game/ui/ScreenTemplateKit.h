#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/screen/ScreenResources.h"
#include "game/ui/core/AdButton.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

// The small kit every screen template is built with: boxes in the parent's rect, pictures of
// the sprites manifest, labels, and the registration under "Screens/" + key.
namespace sv::screen_templates {

// Pictures of the sprites manifest the screens share.
inline constexpr std::string_view kPanel = "Textures/UI/Panel";
inline constexpr std::string_view kPanelDark = "Textures/UI/PanelDark";
inline constexpr std::string_view kCoupon = "Textures/UI/Coupon";
inline constexpr std::string_view kButtonYellow = "Textures/UI/ButtonYellow";
inline constexpr std::string_view kButtonGrey = "Textures/UI/ButtonGrey";
inline constexpr std::string_view kButtonGreen = "Textures/UI/ButtonGreen";
inline constexpr std::string_view kButtonRed = "Textures/UI/ButtonRed";
inline constexpr std::string_view kArrow = "Textures/UI/Arrow";
inline constexpr std::string_view kStar = "Textures/UI/Star";
inline constexpr std::string_view kBarBack = "Textures/UI/BarBack";
inline constexpr std::string_view kBarFill = "Textures/UI/BarFill";
inline constexpr std::string_view kBomb = "Textures/HUD/Bomb";
inline constexpr std::string_view kArmyMarker = "Textures/HUD/ArmyMarker";

struct Box {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

inline RectTransform& Place(const ObjectBuilder& b, const Box& box) {
    auto& rect = *static_cast<RectTransform*>(b.transform());
    rect.SetAnchors(box.anchor, box.anchor);
    rect.SetAnchoredPosition(box.position);
    rect.SetSizeDelta(box.size);
    return rect;
}

// A child placed in its parent's rect.
inline ObjectBuilder Widget(const ObjectBuilder& parent, std::string name, const Box& box) {
    ObjectBuilder child = parent.Child<RectTransform>(std::move(name));
    Place(child, box);
    return child;
}

// The screen's root covers its layer.
inline void FullScreen(const ObjectBuilder& t) {
    auto& rect = *static_cast<RectTransform*>(t.transform());
    rect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    rect.SetOffsetMin(Vector2());
    rect.SetOffsetMax(Vector2());
    t.Add<CanvasGroup>();
}

// Pictures let taps through to the battlefield and the screens below; only what is meant to be
// touched catches them.
inline Image& Picture(const ObjectBuilder& b, std::string_view sprite) {
    auto& image = b.Add<Image>();
    image.raycastTarget = false;
    if (const auto* asset = Resources::Load<SpriteAsset>(std::string(sprite))) {
        image.SetSprite(asset->sprite);
    }
    return image;
}

inline Image& Fill(const ObjectBuilder& b, std::string_view sprite) {
    Image& image = Picture(b, sprite);
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = FillOrigin::Left;
    return image;
}

inline Text& Label(const ObjectBuilder& b, std::string text, float fontSize,
                   TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto& label = b.Add<Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.alignment = alignment;
    return label;
}

template <class TView, class Build>
void RegisterScreen(std::string_view key, Build build, CallSite where = {}) {
    Resources::RegisterTemplateWith<RectTransform>(
        ScreenTemplatePath(std::string(key)),
        [build](ObjectBuilder& t) {
            FullScreen(t);
            build(t, t.Add<TView>());
        },
        where);
}

// A picture that catches taps with a button on it and a label: the screens' plain buttons.
template <class TButton>
TButton& LabelledButton(const ObjectBuilder& parent, std::string name, const Box& box,
                        std::string_view sprite, std::string label, float fontSize = 44.0f) {
    const ObjectBuilder root = Widget(parent, std::move(name), box);
    Picture(root, sprite).raycastTarget = true;
    auto& button = root.template Add<TButton>();
    Label(Widget(root, "Label", {{0.5f, 0.5f}, {}, box.size}), std::move(label), fontSize);
    return button;
}

// A rewarded-ad button with its two faces, a coupon (the player holds skip items) and a video,
// and its label.
inline AdButton& AdFaceButton(const ObjectBuilder& parent, std::string name, const Box& box,
                              std::string label, Text** labelText = nullptr) {
    const ObjectBuilder root = Widget(parent, std::move(name), box);
    Picture(root, kButtonYellow).raycastTarget = true;
    auto& button = root.Add<AdButton>();
    const Box face{{0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f}};
    const ObjectBuilder skip = Widget(root, "SkipIt", face);
    Picture(skip, kCoupon);
    button.skipIt = skip.object();
    const ObjectBuilder watch = Widget(root, "WatchAd", face);
    Picture(watch, kButtonGrey);
    button.watchAd = watch.object();
    Text& text = Label(Widget(root, "Label", {{0.5f, 0.5f}, {40.0f, 0.0f}, {box.size.x - 120.0f, 100.0f}}),
                       std::move(label), 40.0f);
    if (labelText != nullptr) {
        *labelText = &text;
    }
    return button;
}

// A row that lays out tiles side by side, with the area view (`area` set to the row) that
// makes them; hidden until it has a tile.
template <class TArea>
TArea& TileRow(const ObjectBuilder& parent, std::string name, const Box& box) {
    const ObjectBuilder row = Widget(parent, std::move(name), box);
    auto& layout = row.template Add<HorizontalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childForceExpandWidth = false;
    auto& area = row.template Add<TArea>();
    area.area = static_cast<RectTransform*>(row.transform());
    row.Active(false);
    return area;
}

// A screen whose content comes later: its view on a bare root.
template <class TView>
void RegisterBareScreen(std::string_view key, CallSite where = {}) {
    RegisterScreen<TView>(key, [](ObjectBuilder&, TView&) {}, where);
}

}  // namespace sv::screen_templates
