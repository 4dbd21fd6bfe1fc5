#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// Puts every enemy fighter into its guard stance: it watches the player's soldier and the
// friendly helicopters, fights them on its own, aims and shoots, but no longer charges.
class SetEnemyIdleStateCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kGuardFlags = 28;  // move, aim, attack

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace sv
