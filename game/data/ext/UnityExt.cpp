/*
 * Finds a descendant by exact object name; the parent passed in is not itself tested.
 */
#include "game/data/ext/UnityExt.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

Transform* UnityExt::RecursiveFindChild(const Transform* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) {
            return child;
        }
        // If the first child A holds an X and the second child is X, the one under A is returned.
        if (Transform* found = RecursiveFindChild(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace sv
