#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace sv {

enum class TextAlignment { Left, Center, Right };

// A text floating in the world (damage numbers, labels over buildings).
class TextLabel : public Behaviour {
public:
    std::string text;
    float fontSize = 4.0f;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Center;
};

}  // namespace sv
