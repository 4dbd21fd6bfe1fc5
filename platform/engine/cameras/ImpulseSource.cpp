#include "platform/engine/cameras/ImpulseSource.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace sv {
namespace {

// The kept impulses belong to one run of the world: a reset forgets them.
void EnsureImpulseReset() {
    static const bool registered = [] {
        PlayerLoop::AddSystem(FramePhase::Update, 0, "Impulses", {},
                              [] { ImpulseSource::ClearImpulses(); });
        return true;
    }();
    (void)registered;
}

}  // namespace

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    EnsureImpulseReset();
    impulses_.push_back({position, velocity, Time::unscaledTime()});
}

}  // namespace sv
