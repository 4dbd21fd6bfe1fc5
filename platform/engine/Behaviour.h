#pragma once

#include <type_traits>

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

    // The engine calls only the per-frame callbacks a behaviour's class defines (it learns
    // which when the behaviour is added); an override may call these empty defaults.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Authoring marks, drawn through Gizmos; only a gizmo pass calls it, never a frame.
    virtual void OnDrawGizmos() {}

    // Raised by the physics step for this object's colliders.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}

    // Starts `routine` on this behaviour; it runs at once up to its first wait. Refused (an
    // error, an empty handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // The entry point of one class's per-frame callback.
    using FrameCall = void (*)(Behaviour&);

protected:
    Behaviour() = default;
    // A copy starts with the virtual entry points until bound to its class (BindFrameCalls).
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

private:
    friend class Lifecycle;
    friend class RoutineRunner;
    template <class T>
    friend void BindFrameCalls(T& behaviour);

    // The per-frame callbacks, each run by a pass of its own.
    enum FramePass { kUpdatePass, kFixedUpdatePass, kLateUpdatePass, kFramePassCount };
    // A class's entry points, null where the class keeps the default.
    struct FrameCalls {
        FrameCall calls[kFramePassCount];
    };

    template <class T>
    static const FrameCalls kFrameCallsOf;
    // Every callback through the virtual call, for a behaviour whose class is unknown.
    static const FrameCalls kVirtualFrameCalls;

    const FrameCalls* frameCalls_ = &kVirtualFrameCalls;
    bool enabled_ = true;
    bool started_ = false;
    // Places in the engine's lists: the start queue, the creation-ordered list, and the
    // entries of each per-frame pass the class takes part in (-1 where none).
    int startSlot_ = -1;
    int slot_ = -1;
    int passSlots_[kFramePassCount] = {-1, -1, -1};
    int routineCount_ = 0;
};

namespace frame_calls {

// Whether T defines the callback anywhere below Behaviour: the name no longer names
// Behaviour's own member, or cannot be named from here at all (a private override).
#define SV_FRAME_CALL(Callback)                                                     \
    template <class T>                                                              \
    constexpr bool Defines##Callback() {                                            \
        if constexpr (requires { &T::Callback; }) {                                 \
            return !std::is_same_v<decltype(&T::Callback), void (Behaviour::*)()>;  \
        } else {                                                                    \
            return true;                                                            \
        }                                                                           \
    }                                                                               \
    /* The object is exactly a T: a direct call where the override can be named. */ \
    template <class T>                                                              \
    void Call##Callback(Behaviour& behaviour) {                                     \
        if constexpr (requires(T & t) { t.T::Callback(); }) {                       \
            static_cast<T&>(behaviour).T::Callback();                               \
        } else {                                                                    \
            behaviour.Callback();                                                   \
        }                                                                           \
    }                                                                               \
    template <class T>                                                              \
    constexpr Behaviour::FrameCall Callback##Of() {                                 \
        if constexpr (Defines##Callback<T>()) {                                     \
            return &Call##Callback<T>;                                              \
        } else {                                                                    \
            return nullptr;                                                         \
        }                                                                           \
    }
SV_FRAME_CALL(Update)
SV_FRAME_CALL(FixedUpdate)
SV_FRAME_CALL(LateUpdate)
#undef SV_FRAME_CALL

}  // namespace frame_calls

template <class T>
inline const Behaviour::FrameCalls Behaviour::kFrameCallsOf = {
    {frame_calls::UpdateOf<T>(), frame_calls::FixedUpdateOf<T>(), frame_calls::LateUpdateOf<T>()}};

template <class T>
void BindFrameCalls(T& behaviour) {
    behaviour.frameCalls_ = &Behaviour::kFrameCallsOf<T>;
}

}  // namespace sv
