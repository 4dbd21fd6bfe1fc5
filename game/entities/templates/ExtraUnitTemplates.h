#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace sv {

class ObjectBuilder;

// Builders of the units that are neither plain soldiers nor vehicles (gun nests, stretcher
// teams, mines, walls, bosses), usable on their own by tests.
namespace ExtraUnitTemplates {

// The gun nest: sandbag body on "Enemy", a gun root that turns with the weapon slot and its
// muzzle, the firing loop sound, casting at the friendly side's layers.
void BuildMinigunNest(ObjectBuilder& root);
// The stretcher team: two bearers' animators, the character mover and the stretcher.
void BuildLifeSaver(ObjectBuilder& root);
// A mine: its trigger, its look and blast effect, set off at 1.5 and blasting 3 around.
void BuildMine(ObjectBuilder& root);
// A breakable wall, gate, tower or barrier of `phases` looks with their pieces and smoke, and
// the box under which it crushes units as it falls.
void BuildDestructible(ObjectBuilder& root, int phases, const Vector3& size);
// A boss: the foot soldier's body with rockets, the shock wave's burst and camera shake.
void BuildBoss(ObjectBuilder& root, std::int32_t bossIndex);

}  // namespace ExtraUnitTemplates

// Registers "Prefabs/<Key>" for the nest, the stretcher team, the mine, the walls, gate,
// tower and barrier, and the four bosses.
void RegisterExtraUnitTemplates();

}  // namespace sv
