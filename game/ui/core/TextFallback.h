#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Text;

// Shows a label in a wider font when the main font lacks some of its characters (a product
// name in another script).
class TextFallback : public Behaviour {
public:
    Ref<Text> mainText;
    // Plain texts whose font covers more characters.
    Ref<Text> text;
    Ref<Text> secondaryText;

    // True when the label needed the fallback, which is then shown; hidden otherwise.
    bool TryFallback();
};

}  // namespace sv
