#pragma once

namespace sv {

// Registers "Prefabs/<WeaponType>" for every weapon type: the kind that shows the type's flash,
// a muzzle, and the flash itself. Types that are pool keys are pooled under that name; the
// others are copied onto the vehicles that hold them for good.
void RegisterWeaponTemplates();

}  // namespace sv
