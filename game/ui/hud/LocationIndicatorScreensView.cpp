/*
 * Turns a world position into one of two screen pointers each frame. Init takes the transforms,
 * the message and the delay from the screen's arguments, and ShowPosition stores them and may
 * start a timer that closes the screen. LateUpdate projects the target with the camera picked in
 * OnEnable and hands the point to ShowMarker or ShowArrow. Each of these turns the other's root
 * off as it takes over.
 */
#include "game/ui/hud/LocationIndicatorScreensView.h"

#include <cmath>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweens.h"

namespace sv {

void LocationIndicatorScreensView::Init() {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so arguments
    // of another type end in a hidden indicator.
    if (!vo() || std::any_cast<IndicateLocationArgs>(&vo()->Params()) == nullptr) {
        SetShown(arrowPointRoot, false);
        SetShown(arrowDirectionalRoot, false);
        return;  // nothing to point at
    }
    ShowPosition(screenParam.from, screenParam.to, screenParam.selfDestroyAfter);
    if (message) {
        message->SetText(screenParam.message);
    }
}

void LocationIndicatorScreensView::ShowPosition(Ref<Transform> from, Ref<Transform> to, float seconds) {
    showPosFrom_ = std::move(from);
    showPosTo_ = std::move(to);
    // A repeat call restarts the delay. With zero or negative seconds no timer is left and the
    // indicator stays until something else closes it.
    selfClose_.Kill();
    if (seconds > 0.0f) {
        selfClose_ = Tweens::DelayedCall(seconds, [this] { Close(); });
    }
}

void LocationIndicatorScreensView::Close() {
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::LocationIndicator);
}

void LocationIndicatorScreensView::OnEnable() {
    const CameraBrain* brain = CameraBrain::active();
    camera_ = brain != nullptr ? brain->OutputCamera() : Camera::main();
}

void LocationIndicatorScreensView::OnDisable() { selfClose_.Kill(); }

void LocationIndicatorScreensView::LateUpdate() {
    // The projection uses only the second transform, yet the first must be present too or nothing
    // is shown.
    if (!showPosFrom_ || !showPosTo_ || !camera_) {
        SetShown(arrowPointRoot, false);
        SetShown(arrowDirectionalRoot, false);
        return;
    }
    const Vector3 p = camera_->WorldToScreenPoint(showPosTo_->position());
    const Vector3 centre(static_cast<float>(Screen::width()) / 2.0f,
                         static_cast<float>(Screen::height()) / 2.0f, 0.0f);
    const bool behind = p.z < 0.0f;
    // At a width of 1920 the limit is 0.4 * 1920 = 768; a distance of exactly 768 already gives
    // the arrow.
    if (!behind && Vector3::Distance(centre, p) < kReachShare * static_cast<float>(Screen::width())) {
        ShowMarker(p);
    } else {
        ShowArrow(p, behind);
    }
}

void LocationIndicatorScreensView::ShowMarker(const Vector3& screenPoint) {
    if (arrowPointRoot && !arrowPointRoot->activeSelf()) {
        SetShown(arrowPointRoot, true);
        SetShown(arrowDirectionalRoot, false);
    }
    if (arrowPointRoot) {
        arrowPointRoot->transform()->SetPosition(screenPoint + Vector3(0.0f, kMarkerLift, 0.0f));
    }
}

// A point behind the camera projects mirrored through the centre: the arrow turns round.
void LocationIndicatorScreensView::ShowArrow(const Vector3& screenPoint, bool behind) {
    if (arrowDirectionalRoot && !arrowDirectionalRoot->activeSelf()) {
        SetShown(arrowDirectionalRoot, true);
        SetShown(arrowPointRoot, false);
    }
    if (!arrowDirectionalRoot) {
        return;
    }
    const Vector3 centre(static_cast<float>(Screen::width()) / 2.0f,
                         static_cast<float>(Screen::height()) / 2.0f, 0.0f);
    Vector3 offset = screenPoint - centre;
    if (behind) {
        offset = Vector3(-offset.x, -offset.y, -offset.z);
    }
    const float length = offset.magnitude();
    // Guards the division: an offset of almost no length becomes the zero vector, which leaves the
    // arrow at the centre.
    const Vector3 n = length > 1e-5f ? offset / length : Vector3();
    Transform* arrow = arrowDirectionalRoot->transform();
    arrow->SetPosition(centre + n * (kReachShare * static_cast<float>(Screen::width())));
    const float angle = Vector3::SignedAngle(Vector3(0.0f, 1.0f, 0.0f), n, Vector3(0.0f, 0.0f, 1.0f));
    // For n = (1, 0, 0) the signed angle is -90 and the rotation 0; for n = (0, 1, 0) they are 0
    // and 90. The arrow's art therefore has to point right when unrotated.
    arrow->SetEulerAngles(Vector3(0.0f, 0.0f, angle + 90.0f));
}

void LocationIndicatorScreensView::SetShown(const Ref<GameObject>& object, bool shown) {
    // LateUpdate may ask for the same state every frame, so SetActive runs only on a real change.
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace sv
