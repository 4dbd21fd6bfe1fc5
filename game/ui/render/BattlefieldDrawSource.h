#pragma once

#include <unordered_set>

#include "platform/engine/Ref.h"
#include "platform/render/IWorldDrawSource.h"
#include "platform/render/RenderSettings.h"

namespace sv {

class BaseHqBuildingMono;
class BaseUnitMono;
class Collider;
class ProjectileManagerView;
class StackableCurrency;
class WorldDrawListBuilder;

// The battlefield as the player reads it: units as prisms in their team's colour (the
// player's soldier larger and in his own), a health bar over each damaged unit, headquarters
// buildings labelled with their level, yellow and grey tags, trigger zones on the ground and
// shots in flight as streaks. It walks the live colliders, so each object costs the same
// every frame.
class BattlefieldDrawSource : public IWorldDrawSource {
public:
    explicit BattlefieldDrawSource(RenderSettings settings);

    void AddTo(WorldDrawListBuilder& world) override;

    static constexpr float kUnitRadius = 0.45f;
    static constexpr float kUnitHeight = 1.8f;
    static constexpr float kPlayerScale = 1.35f;

private:
    void AddCollider(const Collider& collider, WorldDrawListBuilder& world);
    void AddUnit(const BaseUnitMono& unit, WorldDrawListBuilder& world) const;
    void AddBuildingLabel(const BaseHqBuildingMono& building, WorldDrawListBuilder& world) const;
    void AddTag(const StackableCurrency& tag, WorldDrawListBuilder& world) const;
    void AddZone(const Collider& zone, WorldDrawListBuilder& world) const;
    void AddProjectiles(WorldDrawListBuilder& world);
    // The projectile manager, looked for again about once a second while there is none.
    const ProjectileManagerView* Projectiles();

    RenderSettings settings_;
    std::unordered_set<const void*> seen_;
    Ref<ProjectileManagerView> projectiles_;
    int lookupCountdown_ = 0;
};

}  // namespace sv
