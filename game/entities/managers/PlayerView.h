#pragma once

#include "framework/view/MVCView.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace sv {


// Steers the player's soldier, or the mount he rides, by the joystick, relative to the camera,
// and holds whether he may be steered at all.
class PlayerView : public MVCView {
public:
    // Real seconds after a pan-in-and-out before the player steers again.
    static constexpr float kControlReturnSeconds = 2.2f;
    static constexpr float kMinDirectionLength = 0.00001f;

    PlayerView() = default;
    // A copy steers nobody and waits for no pan.
    PlayerView(const PlayerView& other) : MVCView(other) {}

    void SetPlayerMono(FootSolider* soldier);
    void AllowControl(bool allow);
    // Control back unless a pan-in-and-out runs.
    void RestoreControlUnlessPanning();
    void OnJoystickAxis(const Vector2& axis);
    void OnPanInOutStarted();
    void OnPanInOutFinished();

    PlayerSoldier* playerSoldier() const { return _playerSoldier.get(); }
    bool allowControl() const { return allowControl_; }
    bool isCameraPan() const { return _isCameraPan; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetControl(bool allow);
    // The joystick's direction on the ground, as the camera sees it; unit length or zero.
    Vector3 GroundDirection(const Vector2& axis);

    Ref<PlayerSoldier> _playerSoldier;
    Ref<Camera> _camera;
    bool allowControl_ = true;
    bool _hasGivenMoveOrder = false;
    bool _isCameraPan = false;
};

}  // namespace sv
