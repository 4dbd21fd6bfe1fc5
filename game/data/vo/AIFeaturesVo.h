/*
 * Holds a unit's AI permissions as bits of one flag value, beside two positions and three plain
 * switches. SetFlag changes the bits, the can queries test them, and Visit offers the fields to a
 * visitor by name.
 */
#pragma once

#include "game/data/enums/AIFlags.h"
#include "platform/engine/math/Math.h"

namespace sv {

// A unit's AI switches, replaced by a fresh record (all off) whenever the unit is reset,
// revived or taken from its pool.
struct AIFeaturesVo {
    AIFlags aiFlags = static_cast<AIFlags>(0);
    Vector3 destination;
    Vector3 lookAtUponFinish;
    bool usePathFindingIfAvailable = false;
    bool allowAutonomousCombat = false;
    bool prioritizePlayer = false;

    bool canMove() const { return HasFlag(aiFlags, AIFlags::CAN_MOVE); }
    bool canAim() const { return HasFlag(aiFlags, AIFlags::CAN_AIM); }
    bool canAttack() const { return HasFlag(aiFlags, AIFlags::CAN_ATTACK); }
    bool canMoveForCombat() const { return HasFlag(aiFlags, AIFlags::CAN_MOVE_FOR_COMBAT); }
    void SetFlag(AIFlags flag, bool on) {
        const auto bits = static_cast<std::int32_t>(aiFlags);
        const auto mask = static_cast<std::int32_t>(flag);
        // Setting ORs the mask in and clearing ANDs with its complement, so other bits stay as
        // they were: bits 5 with mask 4 cleared leave 1.
        aiFlags = static_cast<AIFlags>(on ? bits | mask : bits & ~mask);
    }

    template <class V>
    void Visit(V& v) {
        // The flags travel as one value, so the four queries have no entries of their own.
        v("aiFlags", aiFlags);
        v("destination", destination);
        v("lookAtUponFinish", lookAtUponFinish);
        v("usePathFindingIfAvailable", usePathFindingIfAvailable);
        v("allowAutonomousCombat", allowAutonomousCombat);
        v("prioritizePlayer", prioritizePlayer);
    }
};

}  // namespace sv
