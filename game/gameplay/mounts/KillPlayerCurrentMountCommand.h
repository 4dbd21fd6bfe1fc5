#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

// Run with a dead mount's record; it does nothing until its behaviour is built.
class KillPlayerCurrentMountCommand : public MVCCommand<UnitVo> {
public:
    void Execute(std::shared_ptr<UnitVo> /*deadMount*/) override {}
};

}  // namespace sv
