#pragma once

#include <cstdint>
#include <span>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// A section is won: on a few chosen levels, after the second-to-last section, ask for a rating.
// It never waits for the prompt: the section-complete chain goes on at once.
class ShowRateUsScreenCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<ILevelConfigDataModel> levelConfigDataModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ISaveStore> saveStore{this};

    void Execute() override;

    // The level at `index` (from 0) asks after completing `section` of `count`: the running
    // sums of `intervals` pick the levels, and past them every multiple of the last interval
    // (-1: every level, 0: none).
    static bool ShouldShowLevel(std::int32_t index, std::span<const int> intervals,
                                std::int32_t section, std::int32_t count);
};

}  // namespace sv
