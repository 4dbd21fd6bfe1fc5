#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineEvent.h"

namespace sv {

// Relays the application's pause and resume to whoever subscribes; it outlives scene loads.
class PauseListener : public Behaviour {
public:
    PauseListener() = default;
    PauseListener(const PauseListener& other) : Behaviour(other) {}

    // True when the application goes to the background, false when it comes back.
    EngineEvent<bool> OnPause{"PauseListener.OnPause"};

    void Awake() override;
    void OnApplicationPause(bool paused) override { OnPause.Raise(paused); }
};

}  // namespace sv
