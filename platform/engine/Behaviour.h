#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace sv {

class Collider;
class Collision;

// A component with an enabled switch and the per-frame callbacks. The engine calls
// Start once before the first Update; Update, LateUpdate and FixedUpdate only while the
// behaviour is enabled and its object active in the hierarchy. A behaviour made during the
// per-frame pass or later in a frame gets its first Update in the next frame; one made
// before it (a scene load or a physics step of that frame) starts in that frame. An
// exception thrown by a callback is logged with the behaviour's type and the object's name,
// and the frame goes on.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool enabledSelf() const override { return enabled_; }

    // The empty defaults of the per-frame callbacks mark themselves unused on their first
    // call, so the engine stops calling what a behaviour does not define. Overrides need not
    // call them.
    virtual void Start() {}
    virtual void Update() { unused_ |= kUpdate; }
    virtual void FixedUpdate() { unused_ |= kFixedUpdate; }
    virtual void LateUpdate() { unused_ |= kLateUpdate; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Raised by the physics step for this object's colliders.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}

    // Starts `routine` on this behaviour; it runs at once up to its first wait. Refused (an
    // error, an empty handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

private:
    friend class Lifecycle;
    friend class RoutineRunner;
    static constexpr unsigned char kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4;

    bool Runs(unsigned char callback) const {
        return (unused_ & callback) == 0 && started_ && enabled_ &&
               gameObject()->activeInHierarchy();
    }

    unsigned char unused_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    int slot_ = -1;
    int routineCount_ = 0;  // index in the engine's creation-ordered list
};

}  // namespace sv
