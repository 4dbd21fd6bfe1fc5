#pragma once

#include <cstddef>
#include <vector>

#include "game/ui/worldmap/FlagData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Math.h"
#include "platform/tasks/Task.h"

namespace sv {

// The flags of the last drawing: the planet rotation that brings one to the viewer, and the
// scale animations of the area hand-over.
class FlagContainer : public Behaviour {
public:
    Vector3 flagFocusRotationOffset{10.0f, 0.0f, 0.0f};
    Vector3 defaultFlagScale = Vector3::one();

    const std::vector<FlagData>& Flags() const { return flags; }
    // Takes the template scale from the first flag.
    void SetFlags(const std::vector<FlagData>& value);

    // Brings flag `flagIndex` to the side of the negative Z axis, tilted by the offset.
    // Throws std::out_of_range for a flag not drawn.
    Quaternion GetRotationToFlag(std::size_t flagIndex) const;
    void HideFlags();
    // Over when every flag has reached `endScale`.
    Task<> PlayFlagScaleAnimation(Vector3 endScale, float duration);
    Task<> PlayFlagDisappearAnimation(float duration);
    Task<> PlayFlagAppearAnimation(float duration);

private:
    std::vector<FlagData> flags;
};

}  // namespace sv
