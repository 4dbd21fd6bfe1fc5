#pragma once

#include <array>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Math.h"

namespace sv {

class Canvas;

// The transform of a UI object: a rectangle placed by anchors in its parent rectangle and a
// pivot. World positions are screen pixels, origin bottom-left, y up.
//
// The anchors, pivot, anchored position and size are the truth; the transform's local
// position follows them whenever the rect is read or the canvases update. Moving the
// transform directly (a tween, SetParent keeping the world pose) is noticed at the next
// read and taken into the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // A new UI object under `parent` (a root of the active scene without one).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    // The pivot relative to the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // The size beyond the anchors' span (the plain size when both anchors meet).
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Makes the rect `size` wide (or high) whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;

    // Poses kept in line with the layout (the plain Transform calls give the last one laid out).
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 localPosition() const;
    void SetLocalPosition(const Vector3& local);

    // Bottom-left, top-left, top-right, bottom-right, in world units (screen pixels).
    std::array<Vector3, 4> GetWorldCorners() const;
    // The screen-aligned bounds of the world corners.
    Rect screenRect() const;
    // A screen point in this rect's local units (relative to the pivot), against the last
    // layout (the event system lays the canvases out before it asks).
    Vector2 ScreenToLocalPoint(const Vector2& screenPoint) const;
    // Lower and left edges inside, upper and right edges outside; the last layout as above.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // The parent when it is a rect. A rect under a plain transform (the root of a template)
    // is laid out in the nearest rect above, as if the plain transform stretched over it.
    RectTransform* parentRect() const;
    // Lays out the parent chain and then this rect.
    void Refresh() const;

protected:
    // Lays this rect and every rect below it out under the new parent.
    void OnParentChanged() override;

private:
    friend class Canvas;

    // Changes a layout value with any pending direct move kept, then places the transform.
    template <class F>
    void Relayout(F&& change) {
        AdoptTransformMove();
        change();
        Apply();
    }
    // Takes a direct move of the transform into the anchored position.
    void AdoptTransformMove() const;
    // Places the transform from the layout, assuming the parent is current.
    void Apply() const;
    // The nearest rect above, across plain transforms.
    const RectTransform* LayoutParent() const;
    // The rect this one is laid out in, in the parent transform's local units.
    Rect ParentArea() const;
    Vector2 AnchorReference() const;
    Vector2 Size() const;
    Canvas* DrivingCanvas() const;
    void MarkApplied() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // The local position last written from the layout.
    mutable Vector2 appliedLocal_;
    Canvas* canvas_ = nullptr;  // the canvas on this object while it is enabled
};

}  // namespace sv
