#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

// A camera-shake emitter (an explosion's). Impulses are kept for the rig and for tests.
class ImpulseSource : public Behaviour {
public:
    struct Impulse {
        Vector3 position;
        Vector3 velocity;
        float time;  // unscaled seconds
    };

    Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};

    void GenerateImpulse() { GenerateImpulseAt(transform()->position(), defaultVelocity); }
    void GenerateImpulse(const Vector3& velocity) {
        GenerateImpulseAt(transform()->position(), velocity);
    }
    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);

    static const std::vector<Impulse>& impulses() { return impulses_; }
    static void ClearImpulses() { impulses_.clear(); }

private:
    static inline std::vector<Impulse> impulses_;
};

}  // namespace sv
