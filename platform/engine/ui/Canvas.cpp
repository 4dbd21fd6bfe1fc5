/*
 * Keeps a registry of enabled canvases, lays out their rect trees in the render phase and flattens
 * their graphics into one list in draw order. OnEnable and OnDisable maintain the registry;
 * ForceUpdateCanvases walks down from the root canvases, while SortedBatches and Collect decide
 * which graphics are drawn and when. EventSystem hit-tests the same list backwards, so a change to
 * the draw order also changes which object takes a click.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutController.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {
namespace {

ComponentRegistry<Canvas>& Enabled() {
    static ComponentRegistry<Canvas>& canvases =
        Lifecycle::KeepWithWorld<ComponentRegistry<Canvas>>();
    return canvases;
}

// A component that is not a Behaviour has no enabled switch to ask, so it counts as on.
bool IsOn(const Component* component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Adds the graphics of `go` before those of its children, so a parent lies under its children and
// a later sibling covers an earlier one.
void Collect(const GameObject& go, const Canvas& batch, std::vector<Graphic*>& out) {
    if (!go.activeInHierarchy()) {
        return;
    }
    // The batch's own canvas is exempt: a nested canvas with its own sorting would otherwise stop
    // at itself and its batch would stay empty.
    if (const auto* canvas = go.GetComponent<Canvas>(); canvas != nullptr && canvas != &batch) {
        if (!canvas->enabled() || canvas->overrideSorting) {
            return;  // a switched-off canvas shows nothing; a sorted one is its own batch
        }
    }
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (const Transform* child : go.transform()->children()) {
        Collect(*child->gameObject(), batch, out);
    }
}

// Canvases lay out again just before the frame is drawn.
const bool registered = [] {
    PlayerLoop::AddSystem(FramePhase::Render, -100, "UI layout", &Canvas::ForceUpdateCanvases);
    return true;
}();

}  // namespace

// The slot enabled_ is not copied: it stands for the original's place in the registry, and the
// copy takes its own in OnEnable.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      uiScaleMode(other.uiScaleMode),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      constantScaleFactor(other.constantScaleFactor) {}

Canvas::~Canvas() {
    Enabled().Remove(enabled_);
}

void Canvas::OnEnable() {
    Enabled().Add(*this, enabled_);
    if (RectTransform* rect = rectTransform()) {
        rect->canvas_ = this;
    }
}

void Canvas::OnDisable() {
    Enabled().Remove(enabled_);
    // Another canvas may have taken over the rect since, so the link is cleared only if it still
    // points here.
    if (RectTransform* rect = rectTransform(); rect != nullptr && rect->canvas_ == this) {
        rect->canvas_ = nullptr;
    }
}

float Canvas::scaleFactor() const {
    // Also the fallback for a reference size that cannot be divided by. A constant of zero or less
    // becomes 1, because CanvasSize divides by the result.
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    }
    // Blending the logarithms lets opposite changes cancel out: with a width ratio of 2, a height
    // ratio of 0.5 and a match of 0.5, the result is 2^0 = 1, where a plain average would give
    // 1.25.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas it finds, so the highest enabled one wins. With none
    // above, the result is this canvas, even if it is disabled itself.
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (const auto* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) {
            root = c;
        }
    }
    return root;
}

Rect Canvas::pixelRect() const {
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height()));
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Vector2 Canvas::CanvasSize() const {
    return pixelRect().size() / scaleFactor();
}

// With the default settings a 2160x3840 screen has scale 2: the rect becomes 1080x1920 units,
// centred at pixel (1080, 1920), and its scale stretches it back over the whole screen.
void Canvas::DriveRect(RectTransform& rect) const {
    const float scale = scaleFactor();
    rect.anchorMin_ = Vector2::zero();
    rect.anchorMax_ = Vector2::zero();
    rect.pivot_ = {0.5f, 0.5f};
    rect.sizeDelta_ = CanvasSize();
    rect.anchoredPosition_ = Vector2::zero();
    const Vector2 centre = pixelRect().center();
    rect.Transform::SetPosition({centre.x, centre.y, rect.Transform::position().z});
    const Transform* parent = rect.parent();
    const Vector3 above = parent != nullptr ? parent->lossyScale() : Vector3::one();
    // Dividing by the parent's world scale cancels it out: for scale 2 under a parent at 0.5 the
    // local scale is 4. A parent scale of 0 cannot be cancelled, so the value is then used
    // undivided.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    rect.SetLocalScale({divide(scale, above.x), divide(scale, above.y), rect.localScale().z});
}

// Content sizes first, then the rect, then what the rect lays out, then the children.
void Canvas::UpdateTree(const RectTransform& rect) {
    const GameObject& go = *rect.gameObject();
    for (auto* fitter : go.GetComponents<ILayoutSelfController>()) {
        if (IsOn(dynamic_cast<const Component*>(fitter))) {
            fitter->FitSelf();
        }
    }
    rect.Apply();  // the parent was placed just before
    for (auto* group : go.GetComponents<ILayoutGroupController>()) {
        if (IsOn(dynamic_cast<const Component*>(group))) {
            group->LayoutChildren();
        }
    }
    for (const Transform* child : rect.children()) {
        const auto* childRect = dynamic_cast<const RectTransform*>(child);
        // A child without a RectTransform ends the walk on that branch, so rects below it are not
        // laid out from here.
        if (childRect != nullptr && child->gameObject()->activeInHierarchy()) {
            UpdateTree(*childRect);
        }
    }
}

void Canvas::ForceUpdateCanvases() {
    // Layout code may enable other canvases: they are laid out next time.
    Enabled().ForEach([](const Canvas& canvas) {
        // Nested canvases are reached through the tree of their root; starting from them as well
        // would lay them out twice.
        if (canvas.isRootCanvas()) {
            if (const RectTransform* rect = canvas.rectTransform()) {
                UpdateTree(*rect);
            }
        }
    });
}

std::vector<const Canvas*> Canvas::SortedBatches() {
    std::vector<const Canvas*> batches;
    for (const Canvas* c : Enabled()) {
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) {
            batches.push_back(c);
        }
    }
    // The sort must be stable: canvases with an equal sortingOrder keep their registry order.
    std::stable_sort(batches.begin(), batches.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return batches;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    std::vector<Graphic*> graphics;
    for (const Canvas* batch : SortedBatches()) {
        Collect(*batch->gameObject(), *batch, graphics);
    }
    return graphics;
}

const ComponentRegistry<Canvas>& Canvas::allCanvases() {
    return Enabled();
}

}  // namespace sv
