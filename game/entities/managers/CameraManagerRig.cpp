/*
 * Builds a level's cameras in code from a table with one row per key. Each row becomes a child
 * object with a virtual camera, listed in the manager's map under the same key, and a last child
 * holds the output camera and its brain. The root stays off until everything is in place.
 */
#include "game/entities/managers/CameraManagerRig.h"

#include <string>

#include "game/entities/managers/CameraManagerView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// The height and distance of an offset set the viewing angle: 18 over 12, 30 over 20 and 9 over 6
// all look down at about 56 degrees.
struct CameraRow {
    CameraKey key;
    Vector3 followOffset;
};

// Behind and above what they follow; the plane is watched from high up.
constexpr CameraRow kCameras[] = {
    {CameraKey::PLAYER_CAMERA, {0.0f, 18.0f, -12.0f}},
    {CameraKey::PAN_CAMERA, {0.0f, 16.0f, -11.0f}},
    {CameraKey::CUT_CAMERA, {0.0f, 16.0f, -11.0f}},
    {CameraKey::PLANE_CAMERA, {0.0f, 30.0f, -20.0f}},
    {CameraKey::CLOSE_PAN_CAMERA, {0.0f, 9.0f, -6.0f}},
};

}  // namespace

// Built asleep: the manager wakes with its cameras mapped, and sends them to the scene root.
void CameraManagerRig::Build(ObjectBuilder& managerRoot) {
    // Remembered so that a root that was already off is left off at the end.
    const bool wasActive = managerRoot.object()->activeSelf();
    managerRoot.object()->SetActive(false);
    auto& manager = managerRoot.Add<CameraManagerView>();
    for (const CameraRow& row : kCameras) {
        auto& camera = managerRoot.Child(std::string(Enum<CameraKey>::Name(row.key))).Add<VirtualCamera>();
        camera.followOffset = row.followOffset;
        camera.m_Lens.OrthographicSize = kOrthographicSize;
        // One camera starts at 100 and the other four at 0, so the level opens on the player
        // without a switch.
        camera.SetPriority(row.key == CameraKey::PLAYER_CAMERA ? CameraManagerView::kLivePriority
                                                                : CameraManagerView::kIdlePriority);
        manager.cameraMap.push_back({&camera, row.key});
    }
    ObjectBuilder eye = managerRoot.Child("Main Camera").Tag("MainCamera");
    auto& output = eye.Add<Camera>();
    output.orthographic = true;
    output.orthographicSize = kOrthographicSize;
    auto& brain = eye.Add<CameraBrain>();
    brain.blendTime = kBlendSeconds;
    managerRoot.object()->SetActive(wasActive);
}

}  // namespace sv
