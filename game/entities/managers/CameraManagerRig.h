#pragma once

namespace sv {

class ObjectBuilder;

// The camera manager of a level with its five virtual cameras, one per key, and the main
// camera the rig's brain renders through.
class CameraManagerRig {
public:
    static constexpr float kOrthographicSize = 12.0f;
    static constexpr float kBlendSeconds = 1.0f;

    static void Build(ObjectBuilder& managerRoot);
};

}  // namespace sv
