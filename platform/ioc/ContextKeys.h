#pragma once

namespace sv {

// Names under which a context binds its own parts.
enum class ContextKeys {
    CONTEXT = 0,
    CONTEXT_VIEW = 1,
    CONTEXT_DISPATCHER = 2,
    CROSS_CONTEXT_DISPATCHER = 3,
};

// Events a context raises on its dispatcher.
enum class ContextEvent {
    START = 0,
};

}  // namespace sv
