#include "platform/engine/cameras/ImpulseSource.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace sv {

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    impulses_.push_back({position, velocity, Time::unscaledTime()});
}

}  // namespace sv
