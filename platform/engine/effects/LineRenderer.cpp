/*
 * Keeps line renderers in a shared registry while they are enabled; the destructor removes them as
 * well, so that no entry outlives its renderer.
 */
#include "platform/engine/effects/LineRenderer.h"

#include "platform/engine/Lifecycle.h"

namespace sv {
namespace {

ComponentRegistry<LineRenderer>& Enabled() {
    static ComponentRegistry<LineRenderer>& renderers =
        Lifecycle::KeepWithWorld<ComponentRegistry<LineRenderer>>();
    return renderers;
}

}  // namespace

LineRenderer::~LineRenderer() {
    Enabled().Remove(enabled_);
}

const ComponentRegistry<LineRenderer>& LineRenderer::allLineRenderers() {
    return Enabled();
}

void LineRenderer::OnEnable() {
    Enabled().Add(*this, enabled_);
}

void LineRenderer::OnDisable() {
    Enabled().Remove(enabled_);
}

}  // namespace sv
