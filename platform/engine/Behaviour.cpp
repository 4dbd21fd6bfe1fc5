/*
 * Implements the enabled switch, which tells Lifecycle about each real change, and passes routine
 * calls on to RoutineRunner.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/RoutineRunner.h"

namespace sv {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without a live object only the flag is stored, and Lifecycle is not told.
    if (gameObject() != nullptr && !IsDestroyed()) {
        Lifecycle::RefreshPasses(*this);
        Lifecycle::Sync(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return RoutineRunner::Start(*this, std::move(routine));
}
void Behaviour::StopRoutine(const RoutineHandle& routine) {
    RoutineRunner::Stop(*this, routine);
}
void Behaviour::StopAllRoutines() {
    RoutineRunner::StopAll(*this);
}

// The entries must follow the order of FramePass, which indexes this table.
const Behaviour::FrameCalls Behaviour::kVirtualFrameCalls = {{
    [](Behaviour& b) { b.Update(); },
    [](Behaviour& b) { b.FixedUpdate(); },
    [](Behaviour& b) { b.LateUpdate(); },
}};

bool Behaviour::isActiveAndEnabled() const {
    const GameObject* go = gameObject();
    return enabled_ && go != nullptr && go->activeInHierarchy() && !go->isTemplate() &&
           !IsDestroyed();
}

}  // namespace sv
