#pragma once

namespace sv {

// What happened to a view, as the mediation binder hears it.
enum class MediationEvent {
    AWAKE = 0,
    DESTROYED = 1,
    ENABLED = 2,
    DISABLED = 3,
};

}  // namespace sv
