/*
 * Multiplies each frame's turn on the right, which keeps the axis local: 90 degrees per second
 * over 0.02 s turns 1.8 degrees.
 */
#include "game/ui/core/UIRotationAnimation.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace sv {

void UIRotationAnimation::Update() {
    Transform* t = transform();
    t->SetLocalRotation(t->localRotation() * Quaternion::AngleAxis(speed * Time::deltaTime(), axis));
}

}  // namespace sv
