/*
 * Each frame copies the reference point's x and z to the shadow, with y fixed at 0.1.
 */
#include "game/ui/core/FakeDropBoxShadow.h"

#include "platform/engine/Transform.h"

namespace sv {

void FakeDropBoxShadow::Update() {
    if (!fakeShadow || !referencePoint) {
        return;
    }
    const Vector3 above = referencePoint->position();
    fakeShadow->SetPosition({above.x, kHeight, above.z});
}

}  // namespace sv
