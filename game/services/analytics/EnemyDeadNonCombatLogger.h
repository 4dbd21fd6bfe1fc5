#pragma once

#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// A level-long command: it lives from its signal until the level ends, with no per-frame
// work until its behaviour is built.
class EnemyDeadNonCombatLogger : public BaseUpdaterCommand {};

}  // namespace sv
