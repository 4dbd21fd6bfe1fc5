/*
 * Each frame lays the ring flat again and sets its end angle from the unit's health ratio; it
 * waits while the unit has no data.
 */
#include "game/ui/core/HealthDisc.h"

#include "game/entities/units/CombatUnit.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/engine/math/Mathf.h"

namespace sv {

void HealthDisc::Update() {
    if (!disc || !combatUnit || combatUnit->unitVo() == nullptr) {
        return;
    }
    disc->transform()->SetRotation(Quaternion::LookRotation(Vector3::up()) *
                                   Quaternion::AngleAxis(90.0f, Vector3::forward()));
    // A ratio of 0.5 ends the arc at pi, a ratio of 1 at 2 pi.
    disc->AngRadiansEnd = combatUnit->unitVo()->unitStatsVo.healthRatio() * 2.0f * Mathf::PI;
}

}  // namespace sv
