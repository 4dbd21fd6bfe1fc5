#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/ISaveLoad.h"
#include "game/data/vo/UnitVo.h"
#include "platform/collections/InsertionOrderedMap.h"

namespace sv {

// Stack id (the id of the stacking building) → its units, in the order they joined.
using UnitStacks = InsertionOrderedMap<std::string, std::vector<std::shared_ptr<UnitVo>>>;

// The units standing in each stacking building.
class IUnitStackModel : public ISaveLoad {
public:
    // A unit already in the stack (by id) is not added again.
    virtual void AddUnitStack(const std::shared_ptr<UnitVo>& unit, const std::string& stackId) = 0;
    virtual void RemoveAllUnits() = 0;
    // Null for a stack that does not exist.
    virtual const std::vector<std::shared_ptr<UnitVo>>* GetAllUnitsIn(
        const std::string& stackId) const = 0;
    virtual UnitStacks& GetAllUnits() = 0;
    // Rebuilds the saved stacks from the units loaded; units that are gone are dropped.
    virtual void LoadUnits(const std::vector<std::shared_ptr<UnitVo>>& allUnits) = 0;
    // "" when no stack holds the unit.
    virtual std::string FindUnitStack(const UnitVo& unit) const = 0;
    // −1 when no stack holds the unit.
    virtual std::int32_t FindUnitPositionInStack(const UnitVo& unit) const = 0;
};

}  // namespace sv
