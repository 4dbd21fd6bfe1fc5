#pragma once

#include "game/data/models/IGameModel.h"

namespace sv {

// The bits of the shared game status the fight commands switch, keeping the others.
class CombatStatus {
public:
    static bool Has(IGameModel& game, GameStatus flag);
    static void Set(IGameModel& game, GameStatus flag, bool on);
    // The status exactly as `status`.
    static void SetExactly(IGameModel& game, GameStatus status);
};

}  // namespace sv
