#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sv {

class BossSolider;
class ObjectBuilder;

// What sets one foot soldier's template apart from another's.
struct SoldierLook {
    std::int32_t team = 0;
    std::vector<float> speedPerLevel;
    // Body looks (default and hit material) authored per unit level.
    int materialLevels = 4;
};

// Builds a foot soldier under `root`: capsule and kinematic body on the team's layer, the mover,
// the hand "WeaponPos" with the weapon slot beside it, the ground "Disc", the model with its
// clips and renderers, the buff effect and the wounded marker.
void BuildFootSoldier(ObjectBuilder& root, const SoldierLook& look);

// Builds the foot soldier's body around a boss on "Enemy"; the boss's own parts are added by
// its caller.
BossSolider& BuildBossSoldier(ObjectBuilder& root, const SoldierLook& look);

// Builds the player's soldier under `root`: the foot soldier's body on "PlayerCollision", his
// animator and IK rig, the looks per level, the leader aura, the resurrect and rank-up bursts
// and the tag column on his back.
void BuildPlayerSoldier(ObjectBuilder& root);

// Registers "Prefabs/<Key>" for the player, the rifle and heavy soldiers of both sides and the
// named troops.
void RegisterSoldierTemplates();

}  // namespace sv
