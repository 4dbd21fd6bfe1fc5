#pragma once

#include "game/data/enums/PoolKey.h"

namespace sv {

class ObjectBuilder;

// A pooled bullet of `key`: its holder, a model, and the hit effect it plays on impact (a mortar
// shell hides its model then).
void BuildBullet(ObjectBuilder& root, PoolKey key);

// Registers "Prefabs/<key>" for every bullet key of the weapon table: tank, mortar and bomb
// shells, rifle rounds and flames.
void RegisterBulletTemplates();

}  // namespace sv
