/*
 * Queues the objects of a transform's children for destruction.
 */
#include "game/data/utils/TransformExtensions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

void TransformExtensions::DeleteChildren(Transform& transform) {
    // Counting down keeps the remaining indexes valid even if a child leaves the list.
    for (int i = transform.childCount() - 1; i >= 0; --i) {
        Object::Destroy(transform.GetChild(i)->gameObject());
    }
}

}  // namespace sv
