#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"
#include "platform/engine/physics/LayerMask.h"

namespace sv {

class ParticleSystem;

// Told by the rockets below it when one starts and where one lands.
class IRocketHitListener {
public:
    virtual ~IRocketHitListener() = default;
    virtual void OnRocketHit(const Vector3& point) = 0;
    virtual void OnRocketStartFire() = 0;
};

// One rocket of a helicopter's volley: it steers towards its target (wobbling when asked),
// and lands on the ground, on what its ray meets, or nowhere after its flight time.
class HelicopterRocket : public Behaviour {
public:
    static constexpr float kSteerRate = 2.0f;
    static constexpr float kArmingSeconds = 0.1f;
    static constexpr float kFlightSeconds = 5.0f;
    static constexpr float kProbeLength = 1.0f;

    Ref<ParticleSystem> _particleSystem;
    LayerMask layerMask = LayerMask::DefaultRaycastLayers;

    void Fire(const Vector3& start, const Vector3& target, float speed, bool randomizeDirection);

    bool hasFired() const { return _hasFired; }
    const Vector3& direction() const { return _dir; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { _hasFired = false; }

private:
    void Steer();
    void Land(const Vector3& point);

    IRocketHitListener* listener() const;

    // The listener is a component above the rocket; held by handle in case it goes first.
    Ref<Component> _rocketHitListener;
    Vector3 _target;
    Vector3 _dir;
    bool _hasFired = false;
    bool _randomizeDirection = false;
    float _speed = 0.0f;
    float _fireTime = 0.0f;
};

}  // namespace sv
