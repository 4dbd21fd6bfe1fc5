/*
 * Converts points between world, viewport and screen space, and keeps the registry of enabled
 * cameras that main() searches. World points pass through the view and projection matrices to
 * viewport coordinates, then scale by the screen's pixel size. The way back works out the view's
 * extent from the lens settings instead of inverting a matrix. In both directions z carries the
 * distance in front of the camera, so the result of one conversion can be fed to its opposite.
 */
#include "platform/engine/cameras/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Screen.h"

namespace sv {
namespace {

ComponentRegistry<Camera>& Enabled() {
    static ComponentRegistry<Camera>& cameras =
        Lifecycle::KeepWithWorld<ComponentRegistry<Camera>>();
    return cameras;
}

}  // namespace

Camera::~Camera() {
    Enabled().Remove(enabled_);
}

void Camera::OnEnable() {
    Enabled().Add(*this, enabled_);
}

void Camera::OnDisable() {
    Enabled().Remove(enabled_);
}

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->CompareTag("MainCamera") && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

const ComponentRegistry<Camera>& Camera::allCameras() {
    return Enabled();
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// The pose is built with unit scale, so scaling the camera's object does not stretch the view or
// change its distances.
Matrix4x4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z, so the world's forward is flipped.
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // In perspective, w is zero for a point in the camera's own plane; 1 stands in to avoid the
    // division by zero.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1, so a centred point gives 0.5. View z is negative ahead of the camera,
    // hence the sign change.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float distance = viewport.z;
    float halfHeight;
    if (orthographic) {
        halfHeight = orthographicSize;
    } else {
        // Half the view height at that distance: a 90 degree field at distance 10 gives 10 *
        // tan(45 degrees) = 10 units.
        halfHeight = distance * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    }
    const Vector3 local(ndcX * halfHeight * aspect(), ndcY * halfHeight, distance);
    // The local point has +z forward, as the object's own axes do, so the view matrix's flip has
    // no place here.
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()),
            screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace sv
