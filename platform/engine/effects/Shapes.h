#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Vector shapes drawn on the ground (zones, progress, markers), in the object's local plane.
class ShapeRenderer : public Behaviour {
public:
    sv::Color Color = sv::Color::white();
};

// A filled polygon through its points.
class Polygon : public ShapeRenderer {
public:
    std::vector<Vector2> points;
};

enum class ShapeFillType { LinearGradient, RadialGradient };

// A rounded rectangle, optionally with a two-colour fill between two local points; a fill
// whose end sits just past its start gives a hard edge (a progress bar).
class Rectangle : public ShapeRenderer {
public:
    float Width = 1.0f;
    float Height = 1.0f;
    float CornerRadius = 0.0f;
    bool UseFill = false;
    ShapeFillType FillType = ShapeFillType::LinearGradient;
    Vector3 FillLinearStart;
    Vector3 FillLinearEnd{0.0f, 1.0f, 0.0f};
    sv::Color FillColorStart = sv::Color::white();
    sv::Color FillColorEnd = sv::Color::clear();
};

// A ring or disc, optionally dashed; the dash pattern slides by its offset.
class Disc : public ShapeRenderer {
public:
    float Radius = 1.0f;
    float Thickness = 0.1f;
    bool Dashed = false;
    float DashSize = 1.0f;
    float DashOffset = 0.0f;
    float AngRadiansStart = 0.0f;
    float AngRadiansEnd = 2.0f * Mathf::PI;
};

}  // namespace sv
