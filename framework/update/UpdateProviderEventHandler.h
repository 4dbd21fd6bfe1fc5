#pragma once

#include "framework/update/UpdateCallbackList.h"
#include "platform/engine/Behaviour.h"

namespace sv {

// The behaviour on a context's updater object: relays the engine's per-frame, physics-step
// and after-frame callbacks to the lists an update provider fills.
class UpdateProviderEventHandler : public Behaviour {
public:
    UpdateCallbackList onUpdate;
    UpdateCallbackList onLateUpdate;
    UpdateCallbackList onFixedUpdate;

    UpdateProviderEventHandler() = default;
    // A clone starts with empty lists: callbacks belong to the provider that added them.
    UpdateProviderEventHandler(const UpdateProviderEventHandler& other) : Behaviour(other) {}

    void Update() override { onUpdate.Invoke(); }
    void FixedUpdate() override { onFixedUpdate.Invoke(); }
    void LateUpdate() override { onLateUpdate.Invoke(); }
    // Lets go of what the callbacks hold as soon as the updater goes, not at the end of the frame.
    void OnDestroy() override;
};

}  // namespace sv
