#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/models/ISaveLoad.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

using UnitList = std::vector<std::shared_ptr<UnitVo>>;

// Every unit on the battlefield of the level in play.
class IRuntimeUnitModel : public ISaveLoad {
public:
    // The player's own soldier; null when there is none.
    virtual std::shared_ptr<UnitVo> GetPlayer() = 0;
    virtual void AddUnit(const std::shared_ptr<UnitVo>& unit) = 0;
    virtual void RemoveUnit(const std::shared_ptr<UnitVo>& unit) = 0;
    virtual std::shared_ptr<UnitVo> FindUnitById(std::string_view id) const = 0;
    virtual UnitList& AllUnits() = 0;
};

}  // namespace sv
