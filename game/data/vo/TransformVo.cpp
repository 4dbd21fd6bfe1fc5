/*
 * Captures a live transform as a pose by picking world or local values and delegating to the
 * component-wise constructor, which marks it valid.
 */
#include "game/data/vo/TransformVo.h"

#include "platform/engine/Transform.h"

namespace sv {

TransformVo::TransformVo(const Transform& transform, bool useGlobal)
    : TransformVo(useGlobal ? transform.position() : transform.localPosition(),
                  useGlobal ? transform.rotation() : transform.localRotation(),
                  transform.localScale(), useGlobal) {}

}  // namespace sv
