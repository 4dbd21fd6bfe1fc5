#pragma once

#include <memory>

#include "game/data/enums/UnitType.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

// Where a unit of the player's army stands: the stacking building of its kind, and the walk
// to its grid slot there.
class UnitStackPlacement {
public:
    // Move, aim and attack, added to a unit sent to its slot.
    static constexpr std::int32_t kStandFlags = 0x1C;
    static constexpr Vector3 kStandFacing{0.0f, 0.0f, 1.0f};

    // The first SOLIDER_STACK for foot soldiers, TANK_STACK for tanks, the first building of
    // type NONE for anything else; null when missing.
    static std::shared_ptr<HqBuildingVo> StackBuildingFor(const IRuntimeHqModel& hq, UnitType type);
    // A foot soldier or tank walks to `point` and faces +z there, its own fights held when
    // `holdFire`; anything else (or a unit without its object) stays.
    static void WalkToStand(const UnitVo& unit, const Vector3& point, bool holdFire);
};

}  // namespace sv
