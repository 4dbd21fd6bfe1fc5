/*
 * Holds the points and style of a polyline and lets callers edit the points by index or as a
 * whole, while enabled instances can be reached through a static registry.
 */
#pragma once

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Math.h"
#include "platform/engine/rendering/Renderer.h"

namespace sv {

// A polyline through points, in world space unless told otherwise.
class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;
    ~LineRenderer() override;

    // Enabled line renderers in the order they were enabled (what the window draws).
    static const ComponentRegistry<LineRenderer>& allLineRenderers();

    void OnEnable() override;
    void OnDisable() override;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count empties the line. Growing appends default points at the end, and shrinking
    // drops the last ones.
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : count); }
    // An index outside the current count is ignored and does not grow the line, so
    // SetPositionCount or SetPositions has to come first.
    void SetPosition(int index, const Vector3& p) {
        if (index >= 0 && index < positionCount()) {
            positions_[index] = p;
        }
    }
    // An index out of range gives the zero vector, which looks the same as a point stored at the
    // origin.
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions_[index] : Vector3::zero();
    }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

private:
    std::vector<Vector3> positions_;
    ComponentRegistry<LineRenderer>::Slot enabled_;
};

}  // namespace sv
