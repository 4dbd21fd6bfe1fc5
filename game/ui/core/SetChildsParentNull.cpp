/*
 * Walks its own copy of the child list, so detaching a child cannot disturb the loop.
 */
#include "game/ui/core/SetChildsParentNull.h"

#include <vector>

#include "platform/engine/Transform.h"

namespace sv {

void SetChildsParentNull::Awake() {
    const std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) {
        child->SetParent(nullptr);
    }
}

}  // namespace sv
