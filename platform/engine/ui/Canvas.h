#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Math.h"

namespace sv {

class Graphic;
class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A screen-space overlay canvas. A root canvas (no enabled canvas above it) covers the whole
// screen: its rect is the screen divided by the scale factor, scaled back up, so children lay
// out in reference units while world positions stay in screen pixels. Root canvases draw in
// sorting order; inside a canvas, sibling order is draw order. A nested canvas draws with
// its parent unless it overrides the sorting.
class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 follows the width, 1 the height, in between a blend (logarithmic).
    float matchWidthOrHeight = 0.0f;
    // Used by ConstantPixelSize.
    float constantScaleFactor = 1.0f;

    float scaleFactor() const;
    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    const Canvas* rootCanvas() const;
    // The screen rectangle the canvas draws into, in pixels.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // Lays out every canvas now: sizes fitted to content, layout groups, rect positions.
    static void ForceUpdateCanvases();
    // Every active and enabled graphic, first drawn first.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    // Enabled canvases in the order they were enabled.
    static const ComponentRegistry<Canvas>& allCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;

    Vector2 CanvasSize() const;
    void DriveRect(RectTransform& rect) const;
    // Fitters, then the rect, then its layout group, then the children, depth first.
    static void UpdateTree(const RectTransform& rect);
    // Canvases that start a draw batch: roots and nested ones with their own sorting.
    static std::vector<const Canvas*> SortedBatches();

    ComponentRegistry<Canvas>::Slot enabled_;
};

}  // namespace sv
