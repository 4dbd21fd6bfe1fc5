/*
 * Holds the pipeline settings in one static state that the accessors share. The batching switches
 * are filtered by the current kind on both read and write.
 */
#include "platform/engine/rendering/RenderPipelineSettings.h"

#include "platform/engine/PlayerLoop.h"

namespace sv {
namespace {

struct PipelineState {
    RenderPipelineKind kind = RenderPipelineKind::Universal;
    bool useSRPBatcher = true;
    bool dynamicBatching = false;
};

PipelineState& State() {
    static PipelineState state;
    // Runs once, on first use. The render step itself does nothing; the system is registered for
    // its second callback, which restores the defaults.
    static const bool registered = [] {
        PlayerLoop::AddSystem(FramePhase::Render, 0, "RenderPipelineSettings", [] {},
                              [] { State() = PipelineState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

bool Universal() { return State().kind == RenderPipelineKind::Universal; }

}  // namespace

RenderPipelineKind RenderPipelineSettings::kind() { return State().kind; }

void RenderPipelineSettings::SetKind(RenderPipelineKind kind) { State().kind = kind; }

// The stored value outlives a change of kind: true reads false under BuiltIn and true again after
// returning to Universal.
bool RenderPipelineSettings::useSRPBatcher() { return Universal() && State().useSRPBatcher; }

void RenderPipelineSettings::SetUseSRPBatcher(bool on) {
    if (Universal()) {
        State().useSRPBatcher = on;
    }
}

bool RenderPipelineSettings::dynamicBatching() { return Universal() && State().dynamicBatching; }

void RenderPipelineSettings::SetDynamicBatching(bool on) {
    if (Universal()) {
        State().dynamicBatching = on;
    }
}

}  // namespace sv
