/*
 * Fits each canvas's "SafeArea" child to the usable part of the screen and announces changes of
 * resolution or orientation. The components share one list and one record of the last screen
 * state. Awake adds a component and applies the area once; after that, only the first live
 * component in the list polls the screen in Update, on behalf of all.
 */
#include "framework/screen/CanvasSafeArea.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

namespace {

Vector2 ScreenResolution() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

// Clearing the initialized flag makes the next Awake sample the screen afresh instead of comparing
// with old values.
void CanvasSafeArea::ResetShared() {
    helpers.clear();
    OnResolutionOrOrientationChanged.RemoveAllListeners();
    screenChangeVarsInitialized = false;
    lastOrientation = ScreenOrientation::LandscapeLeft;
    lastResolution = {};
    lastSafeArea = {};
}

void CanvasSafeArea::Awake() {
    // A static local is initialized once, so the system is registered by the first Awake and not
    // again by later ones.
    static const bool installed = [] {
        PlayerLoop::AddSystem(FramePhase::EndOfFrame, LoopOrder::Destroy, "Canvas safe areas", {},
                              &CanvasSafeArea::ResetShared);
        return true;
    }();
    (void)installed;

    const Ref<CanvasSafeArea> self(this);
    if (std::find(helpers.begin(), helpers.end(), self) == helpers.end()) {
        helpers.push_back(self);
    }
    canvas = GetComponent<Canvas>();
    rectTransform = dynamic_cast<RectTransform*>(transform());
    safeAreaTransform = dynamic_cast<RectTransform*>(transform()->Find("SafeArea"));

    // The first component records the current state, so its first Update does not report a change
    // that never happened.
    if (!screenChangeVarsInitialized) {
        lastOrientation = Screen::orientation();
        lastResolution = ScreenResolution();
        lastSafeArea = Screen::safeArea();
        screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasSafeArea::ApplySafeArea() {
    if (!safeAreaTransform || !canvas) {
        return;
    }
    const Rect area = Screen::safeArea();
    const Rect pixels = canvas->pixelRect();
    if (pixels.width == 0.0f || pixels.height == 0.0f) {
        return;  // no size to divide by yet
    }
    // Anchors are fractions of the canvas. On 1000 by 2000 pixels, an area at x 0, y 100, 1000
    // wide and 1800 high gives anchors from (0, 0.05) to (1, 0.95).
    safeAreaTransform->SetAnchors(
        {area.x / pixels.width, area.y / pixels.height},
        {(area.x + area.width) / pixels.width, (area.y + area.height) / pixels.height});
}

void CanvasSafeArea::ApplyToAll() {
    const auto live = helpers;  // applying may not change the list, but stay safe
    for (const Ref<CanvasSafeArea>& helper : live) {
        if (helper) {
            helper->ApplySafeArea();
        }
    }
}

// Destroyed entries are dropped first, so the next live component takes over when the front one
// goes.
bool CanvasSafeArea::IsWatcher() const {
    std::erase_if(helpers, [](const Ref<CanvasSafeArea>& helper) { return !helper; });
    return !helpers.empty() && helpers.front().get() == this;
}

void CanvasSafeArea::Update() {
    if (!IsWatcher()) {
        return;
    }
    // Turning a device usually changes the resolution as well. Recording both and setting this
    // flag keeps the signal to one dispatch for that frame.
    bool orientationChanged = false;
    if (Application::isMobilePlatform() && Screen::orientation() != lastOrientation) {
        lastOrientation = Screen::orientation();
        lastResolution = ScreenResolution();
        orientationChanged = true;
        OnResolutionOrOrientationChanged.Dispatch();
    }
    if (const Rect area = Screen::safeArea(); area != lastSafeArea) {
        lastSafeArea = area;
        ApplyToAll();
    }
    if (!orientationChanged && ScreenResolution() != lastResolution) {
        lastResolution = ScreenResolution();
        OnResolutionOrOrientationChanged.Dispatch();
    }
}

void CanvasSafeArea::OnDestroy() {
    const Ref<CanvasSafeArea> self(this);
    std::erase_if(helpers, [&](const Ref<CanvasSafeArea>& helper) {
        return !helper || helper.identity() == self.identity();
    });
}

}  // namespace sv
