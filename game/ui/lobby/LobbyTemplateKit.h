/*
 * Small builders for the widgets that lobby screens repeat: a veil, a titled panel, a picture and
 * a text. Each adds a child to the given parent and returns the part the caller needs to go on, so
 * a screen can nest widgets or keep a pointer to them.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/ui/ScreenTemplateKit.h"

// What the lobby's screen templates share.
namespace sv::lobby_templates {

// A dark veil over the screens below that catches their taps.
inline ObjectBuilder Veil(const ObjectBuilder& t) {
    const ObjectBuilder veil = t.Child<RectTransform>("Background");
    screen_templates::FullScreen(veil);
    Image& image = screen_templates::Picture(veil, screen_templates::kPanelDark);
    // Partly transparent, so the screen below stays faintly visible.
    image.SetAlpha(0.7f);
    image.raycastTarget = true;
    return veil;
}

inline ObjectBuilder Panel(const ObjectBuilder& t, const screen_templates::Box& box,
                           std::string title) {
    const ObjectBuilder panel = screen_templates::Widget(t, "Panel", box);
    // The panel is a raycast target too, so a tap on its empty area stops here and does not reach
    // the veil behind it.
    screen_templates::Picture(panel, screen_templates::kPanel).raycastTarget = true;
    screen_templates::Label(
        screen_templates::Widget(panel, "Title",
                                 {{0.5f, 1.0f}, {0.0f, -80.0f}, {box.size.x, 90.0f}}),
        std::move(title), 64.0f);
    return panel;
}

// A picture child; its object for the views that show and hide it.
inline GameObject* PictureAt(const ObjectBuilder& parent, std::string name,
                             const screen_templates::Box& box, std::string_view sprite) {
    const ObjectBuilder child = screen_templates::Widget(parent, std::move(name), box);
    screen_templates::Picture(child, sprite);
    return child.object();
}

inline Text& TextAt(const ObjectBuilder& parent, std::string name, const screen_templates::Box& box,
                    std::string text, float fontSize) {
    return screen_templates::Label(screen_templates::Widget(parent, std::move(name), box),
                                   std::move(text), fontSize);
}

}  // namespace sv::lobby_templates
