/*
 * Gets a component's RectTransform by a checked cast of its transform.
 */
#include "platform/engine/ui/UIBehaviour.h"

#include "platform/engine/ui/RectTransform.h"

namespace sv {

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace sv
