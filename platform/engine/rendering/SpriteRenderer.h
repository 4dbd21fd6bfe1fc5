/*
 * Holds what a renderer needs to show one picture: the sprite, a tint and two flip switches. The
 * sprite is shared with its other holders and stays null until SetSprite is called; the tint
 * starts white.
 */
#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/Sprite.h"

namespace sv {

// Draws one sprite in the world, tinted by a colour.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX = false;
    bool flipY = false;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace sv
