#pragma once

namespace sv {

class ObjectBuilder;
class ProjectileManagerView;

// The projectile manager as the level scene holds it: 24 flight and 24 impact particles for the
// rifle, flamethrower and shotgun shots, casts against the unit layers, and the camera-shake
// source of heavy shells.
class ProjectileManagerRig {
public:
    static constexpr int kParticles = 24;

    static ProjectileManagerView& Build(ObjectBuilder& root);
    // The layers units stand on: what shotgun blasts and shells can reach.
    static int UnitLayers();
};

}  // namespace sv
