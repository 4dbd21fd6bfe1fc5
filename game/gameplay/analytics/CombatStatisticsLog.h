#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// A fight's statistics: nothing of them is reported.
class CombatStatisticsLog : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
