#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/rendering/Texture.h"

namespace sv {

// A picture cut from a texture; images and sprite renderers show one by name.
struct Sprite {
    std::string name;
    Vector2 size{100.0f, 100.0f};  // pixels
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<Texture> texture;
    // The flat colour drawn where there is no picture file.
    Color color = Color::white();
    // A PNG below the assets folder ("Textures/UI/panel.png"); empty for none.
    std::string file{};
};

}  // namespace sv
