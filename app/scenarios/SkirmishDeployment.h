#pragma once

#include "app/scenarios/SkirmishScenario.h"

namespace sv {

class IEntityDataModel;
class IObjectPoolModel;
class IRandom;
class IRuntimeHqModel;
class IRuntimeUnitModel;
class RD_PoolHelper;
struct RuntimeLevelDataVo;

// Puts a skirmish's units on the field the way a level puts its enemies there: each placement
// copies its template into a new record, which the unit model announces and the unit manager
// spawns from the pools.
namespace SkirmishDeployment {

// Faults of the placements against the unit templates, added to the file's: a key without a
// unit template, or a template of the other team.
void CheckTemplates(const SkirmishScenario& scenario, IEntityDataModel& entityData,
                    FileProblems& problems);

// The pools of the pool table that the battle draws from: its units, every weapon and every
// bullet.
void FillPools(const SkirmishScenario& scenario, const RD_PoolHelper& table,
               IObjectPoolModel& pools);

// Every placement of both teams, in file order, added to the unit model; the enemy's combat
// units are the kills the fight is won by, as for a level's section.
void PlaceUnits(const SkirmishScenario& scenario, IEntityDataModel& entityData,
                IRuntimeUnitModel& unitModel, IRandom& random, RuntimeLevelDataVo& levelData);

// The headquarters' soldier stack and tank stack, empty: the fight takes its army from there.
void BuildStacks(IRuntimeHqModel& hqModel);

}  // namespace SkirmishDeployment

}  // namespace sv
