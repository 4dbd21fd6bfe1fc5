#pragma once

namespace sv {

// Registers "Prefabs/<Key>" for the headquarters buildings: a root per reachable level, each
// with its upgrade slot (lock sign, tag aligner, ground bar and missing-tag labels), the
// kind's behaviour and the parts its commands look for.
void RegisterHqBuildingTemplates();

}  // namespace sv
