#pragma once

#include "platform/engine/math/Math.h"

namespace sv {

// Where debug markers are drawn: a preview writer of the planet tool, or the window.
class IDebugDraw {
public:
    virtual ~IDebugDraw() = default;
    virtual void SetColor(const Color& color) = 0;
    virtual void DrawSphere(const Vector3& center, float radius) = 0;
    virtual void DrawLine(const Vector3& from, const Vector3& to) = 0;
};

}  // namespace sv
