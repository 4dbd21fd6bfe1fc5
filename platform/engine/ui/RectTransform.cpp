/*
 * Turns anchors, pivot and anchored position into a local position, and works out sizes on demand
 * from the rects above. Apply writes the position and remembers it in `appliedLocal_`; a different
 * one found later counts as a move made through the plain transform and is taken into the anchored
 * position. Refresh runs Apply from the topmost rect down, so that world-space reads build on
 * parents already laid out. A rect driven by a root canvas takes its size from that canvas and
 * leaves its placing to it.
 */
#include "platform/engine/ui/RectTransform.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace sv {

// The copy lays out like the original; it is driven by a canvas only once its own is enabled.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      appliedLocal_(other.appliedLocal_) {}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    return static_cast<RectTransform*>(go->transform());
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Relayout([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Relayout([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Relayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const Vector2& value) {
    Relayout([&] { pivot_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptTransformMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    anchoredPosition_ = value;
    // Without this, Apply would adopt an earlier outside move and overwrite the value just set.
    appliedLocal_ = Vector2(Transform::localPosition());  // an explicit value wins over a move
    Apply();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Relayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and keeps the upper-right one.
void RectTransform::SetOffsetMin(const Vector2& value) {
    // offsetMin() also adopts a pending move, so the fields below are current. With a centred
    // pivot, size 100 and position 0, raising -50 to -30 gives size 80 and position 10, and the
    // upper edge stays at 50.
    const Vector2 change = value - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 change = value - offsetMax();
    sizeDelta_ += change;
    // Weighted by the pivot itself, which keeps the lower-left corner: raising 50 to 70 gives size
    // 120 and position 10, with the lower edge still at -50.
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptTransformMove();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = ParentArea().size()[i];
    // Takes off what the anchors already give: for 300 wide with anchors at 0.25 and 0.75 in a
    // parent of 400, the delta is 300 - 200 = 100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Apply();
}

Rect RectTransform::rect() const {
    const Vector2 size = Size();
    // The origin is the pivot: 200 by 100 with pivot (0.5, 1) has its lower-left corner at (-100,
    // -100).
    return Rect(-Vector2::Scale(size, pivot_), size);
}

Vector3 RectTransform::position() const {
    Refresh();
    return Transform::position();
}

void RectTransform::SetPosition(const Vector3& world) {
    // Converting world to local goes through the parents, so they are laid out first; Apply then
    // takes the new spot into the anchored position.
    if (const RectTransform* above = LayoutParent()) {
        above->Refresh();
    }
    Transform::SetPosition(world);
    Apply();
}

Vector3 RectTransform::localPosition() const {
    Refresh();
    return Transform::localPosition();
}

void RectTransform::SetLocalPosition(const Vector3& local) {
    Transform::SetLocalPosition(local);
    Apply();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Refresh();
    const Rect r = rect();
    const Matrix4x4 m = localToWorldMatrix();
    // Clockwise from the lower left.
    return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}),
            m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.0f}),
            m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}),
            m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::screenRect() const {
    const auto corners = GetWorldCorners();
    // A turned rect can have any corner outermost, so all four are compared.
    Vector2 min(corners[0]);
    Vector2 max(corners[0]);
    for (const Vector3& c : corners) {
        min = Vector2::Min(min, Vector2(c));
        max = Vector2::Max(max, Vector2(c));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 RectTransform::ScreenToLocalPoint(const Vector2& screenPoint) const {
    // Screen points are taken as world x and y, at this rect's depth. There is no Refresh here; a
    // caller that needs pending changes applied does it first, as Joystick::Follow does.
    const Vector3 world(screenPoint.x, screenPoint.y, Transform::position().z);
    return Vector2(InverseTransformPoint(world));
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    return rect().Contains(ScreenToLocalPoint(screenPoint));
}

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

const RectTransform* RectTransform::LayoutParent() const {
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(t)) {
            return rect;
        }
    }
    return nullptr;
}

// Plain transforms between two rects (a template's root) span the rect above them.
Rect RectTransform::ParentArea() const {
    const RectTransform* above = LayoutParent();
    if (above == nullptr) {
        return Rect();
    }
    const Rect area = above->rect();
    if (above == parent()) {
        return area;
    }
    // A negative scale in between can swap the corners, hence the Min and Max.
    const Vector2 a(parent()->InverseTransformPoint(above->TransformPoint(Vector3(area.min()))));
    const Vector2 b(parent()->InverseTransformPoint(above->TransformPoint(Vector3(area.max()))));
    const Vector2 min = Vector2::Min(a, b);
    const Vector2 max = Vector2::Max(a, b);
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void RectTransform::Refresh() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r != nullptr; r = r->LayoutParent()) {
        chain.push_back(r);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Apply();
    }
}

namespace {

// Lays out every rect below `t`, parents first; plain transforms in between are passed through.
void ApplyBelow(const Transform& t, void (*apply)(const RectTransform&)) {
    for (const Transform* child : t.children()) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(child)) {
            apply(*rect);
        }
        ApplyBelow(*child, apply);
    }
}

}  // namespace

void RectTransform::OnParentChanged() {
    // A new parent means a new area for the anchors, and sizes below can change with it.
    Refresh();
    ApplyBelow(*this, [](const RectTransform& rect) { rect.Apply(); });
}

void RectTransform::AdoptTransformMove() const {
    const Vector2 current(Transform::localPosition());
    // With the reference at 50 and an applied 60, a move to 80 turns an anchored 10 into 30. A
    // driven rect is left out, since its canvas decides the position.
    if (!current.Equals(appliedLocal_) && DrivingCanvas() == nullptr) {
        anchoredPosition_ = current - AnchorReference();
        appliedLocal_ = current;
    }
}

void RectTransform::Apply() const {
    auto* self = const_cast<RectTransform*>(this);
    if (const Canvas* canvas = DrivingCanvas()) {
        canvas->DriveRect(*self);
        MarkApplied();
        return;
    }
    // Has to come before the position is computed, or an outside move would be undone.
    AdoptTransformMove();
    const Vector2 local = AnchorReference() + anchoredPosition_;
    const Vector3 current = Transform::localPosition();
    if (!Vector2(current).Equals(local)) {
        // Calls the base setter because this class's own ends in Apply and would re-enter here
        // before MarkApplied. The depth is kept.
        self->Transform::SetLocalPosition({local.x, local.y, current.z});
    }
    MarkApplied();
}

void RectTransform::MarkApplied() const {
    appliedLocal_ = Vector2(Transform::localPosition());
}

// The anchors' reference point (the anchor rectangle at the pivot) in the parent's local
// units, which are relative to the parent's pivot.
Vector2 RectTransform::AnchorReference() const {
    // A parent 400 wide with a centred pivot spans -200 to 200: anchors at 0 and 1 with pivot 0.5
    // give 0, both anchors at 0 give -200.
    const Rect area = ParentArea();
    const Vector2 min = area.min() + Vector2::Scale(area.size(), anchorMin_);
    const Vector2 max = area.min() + Vector2::Scale(area.size(), anchorMax_);
    return min + Vector2::Scale(max - min, pivot_);
}

Vector2 RectTransform::Size() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        return canvas->CanvasSize();
    }
    // ParentArea asks the rect above for its own size, so this climbs to a driven rect or the top.
    // Anchors at one point leave just the size delta; from 0 to 1 in a parent of 400, a delta of
    // -20 gives 380.
    return Vector2::Scale(ParentArea().size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Canvas* RectTransform::DrivingCanvas() const {
    // A canvas that is not a root does not drive its rect, which then follows its anchors.
    return canvas_ != nullptr && canvas_->isRootCanvas() ? canvas_ : nullptr;
}

}  // namespace sv
