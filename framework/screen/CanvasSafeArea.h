#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Math.h"
#include "platform/ioc/Signal.h"

namespace sv {

class Canvas;
class RectTransform;

// Keeps a canvas's direct child "SafeArea" anchored to the screen's safe area. Every live
// instance is listed; the first one watches the screen each frame and re-anchors them all
// when the safe area moves.
class CanvasSafeArea : public Behaviour {
public:
    CanvasSafeArea() = default;
    CanvasSafeArea(const CanvasSafeArea& other) : Behaviour(other) {}

    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> safeAreaTransform;

    // Shared by every instance; back to these values at an engine reset.
    static inline std::vector<Ref<CanvasSafeArea>> helpers;
    // Raised when the screen's orientation (on phones) or resolution changes.
    static inline Signal<> OnResolutionOrOrientationChanged;
    static inline bool screenChangeVarsInitialized = false;
    static inline ScreenOrientation lastOrientation = ScreenOrientation::LandscapeLeft;
    static inline Vector2 lastResolution{};
    static inline Rect lastSafeArea{};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Anchors the "SafeArea" child to the screen's safe area within the canvas.
    void ApplySafeArea();

private:
    static void ResetShared();
    static void ApplyToAll();
    bool IsWatcher() const;
};

}  // namespace sv
