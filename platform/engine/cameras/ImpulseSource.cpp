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
    // The newest impulses only, so a long session does not grow without end.
    constexpr std::size_t kMaxImpulses = 1024;
    if (impulses_.size() >= kMaxImpulses) {
        impulses_.erase(impulses_.begin(), impulses_.begin() + kMaxImpulses / 2);
    }
    impulses_.push_back({position, velocity, Time::unscaledTime()});
}

}  // namespace sv
