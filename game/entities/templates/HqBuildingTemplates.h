#pragma once

#include <functional>

namespace sv {

class BaseHqBuildingMono;
class ObjectBuilder;

using HqLevelPart = std::function<void(ObjectBuilder& level, int index)>;

// The level roots of `building`, one per reachable level ("Level_<i>"), each with its upgrade
// slot and a burst that plays when the level first shows; `part` adds the level's own parts.
void BuildHqLevels(ObjectBuilder& root, BaseHqBuildingMono& building, int levels, const HqLevelPart& part = {});
// The upgrade slots of every level draw the building's wallet through one stacker.
void BuildHqSlotStacker(ObjectBuilder& root);

// Registers "Prefabs/<Key>" for the headquarters buildings: a root per reachable level, each
// with its upgrade slot (lock sign, tag aligner, ground bar and missing-tag labels), the
// kind's behaviour and the parts its commands look for.
void RegisterHqBuildingTemplates();

}  // namespace sv
