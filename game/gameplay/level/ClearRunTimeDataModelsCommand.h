#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Throws the level's run data away (the base, the analytics markers and the unlock history
// stay) and returns every pooled object. A model this context does not bind is skipped.
class ClearRunTimeDataModelsCommand : public MVCCommand<> {
public:
    void Execute() override;
};

}  // namespace sv
