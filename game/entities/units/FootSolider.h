#pragma once

#include "game/entities/units/SoldierCore.h"

namespace sv {

// The infantry of both sides: the soldier's core as it stands, and faster by the whole-number
// part of a SPEED boost (no other kind of unit walks faster by one).
class FootSolider : public SoldierCore {
public:
    FootSolider() = default;
    FootSolider(const FootSolider& other) = default;

protected:
    void AddSpeedBoost(int delta) override;
};

}  // namespace sv
