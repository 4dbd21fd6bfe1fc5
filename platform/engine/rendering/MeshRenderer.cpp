/*
 * Keeps a registry of enabled mesh renderers, which OnEnable joins and OnDisable leaves through
 * the renderer's own slot.
 */
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/Lifecycle.h"

namespace sv {
namespace {

ComponentRegistry<MeshRenderer>& Enabled() {
    static ComponentRegistry<MeshRenderer>& renderers =
        Lifecycle::KeepWithWorld<ComponentRegistry<MeshRenderer>>();
    return renderers;
}

}  // namespace

MeshRenderer::~MeshRenderer() {
    // The registry was given a reference to this object, so the entry must go before the object
    // does.
    Enabled().Remove(enabled_);
}

const ComponentRegistry<MeshRenderer>& MeshRenderer::allMeshRenderers() {
    return Enabled();
}

void MeshRenderer::OnEnable() {
    Enabled().Add(*this, enabled_);
}

void MeshRenderer::OnDisable() {
    Enabled().Remove(enabled_);
}

}  // namespace sv
