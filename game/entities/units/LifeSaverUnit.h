#pragma once

#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Ref.h"

namespace sv {

class Animator;
class CharacterController;

// The stretcher team: two bearers that walk where the medic commands send them, carry a
// wounded soldier on the stretcher and snap onto their spot once within 1 of it.
class LifeSaverUnit : public BaseUnitMono {
public:
    static constexpr const char* kIsWalking = "IsWalking";
    static constexpr float kArrivedWithin = 1.0f;
    static constexpr float kTurnRate = 8.5f;
    static constexpr float kGroundedBelow = 0.5f;

    Ref<Animator> unitFront;
    Ref<Animator> unitBack;
    Ref<Transform> stretcherTransform;
    Ref<CharacterController> _characterController;
    // Free for a task; the medic commands take and give it back.
    bool isFree = true;
    float speed = 4.0f;

    void MoveTo(const Vector3& point, const Vector3& lookAtDest);
    void MoveTo(const Vector3& point) { MoveTo(point, Vector3::zero()); }
    const Vector3& destination() const { return _currentDest; }

    void Update() override;
    void LateUpdate() override;

private:
    void SetWalking(bool walking) const;
    void Arrive();

    Vector3 _currentDest;
    Vector3 _lookAtDest;
};

}  // namespace sv
