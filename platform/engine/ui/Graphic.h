#pragma once

#include "platform/engine/math/Math.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

class Canvas;

// Something drawn on a canvas, tinted by a colour. A raycast target catches the pointer
// over its rect (whatever its opacity).
class Graphic : public UIBehaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget = true;

    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;
    // Whether the pointer at `screenPoint` lands on this graphic (masks not included).
    virtual bool Raycast(const Vector2& screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::white();
};

}  // namespace sv
