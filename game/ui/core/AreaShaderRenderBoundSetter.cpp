/*
 * Replaces the bounds of the mesh on its own object once, at start, and logs the size; without a
 * MeshFilter it does neither.
 */
#include "game/ui/core/AreaShaderRenderBoundSetter.h"

#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"

namespace sv {

void AreaShaderRenderBoundSetter::Start() {
    auto* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) {
        return;
    }
    const Vector3 size =
        useCustomSize ? customSize : Vector3{kDefaultSize, kDefaultSize, kDefaultSize};
    // Centred on the mesh's own origin, so the default size of 4 reaches 2 units each way.
    filter->mesh()->SetBounds(Bounds(Vector3::zero(), size));
    std::ostringstream line;
    line << "Mesh Bound Set " << size;
    Debug::Log(line.str());
}

}  // namespace sv
