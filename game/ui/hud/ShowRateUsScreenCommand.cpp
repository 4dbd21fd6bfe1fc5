/*
 * Opens the rating prompt if the saved flag still allows it and the level and section fit a
 * configured schedule. Execute gathers the numbers from the models, and ShouldShowLevel decides
 * from its arguments alone.
 */
#include "game/ui/hud/ShowRateUsScreenCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "game/ui/hud/RateUsScreensView.h"

namespace sv {

void ShowRateUsScreenCommand::Execute() {
    if (!saveStore->Load(RateUsScreensMediator::kRateUsShown, true)) {
        return;
    }
    const LevelVo& level = levelConfigDataModel->GetLevelCycled(playerModel->GetIndexDynamic());
    const auto sections = static_cast<std::int32_t>(
        levelConfigDataModel->GetLevelSetup(level.levelSetupName).sectionStartPositions.size());
    const auto& runtime = runtimeLevelDataModel->runtimeLevelDataVo();
    const std::int32_t section = runtime != nullptr ? runtime->currentSectionIndex : 0;
    if (ShouldShowLevel(playerModel->currentLevelIndex(), RemoteConfigVars::rateus_show, section,
                        sections)) {
        ScreenSignalsExt::Open(*screenSignals, GameScreens::RateUs);
    }
}

bool ShowRateUsScreenCommand::ShouldShowLevel(std::int32_t index, std::span<const int> intervals,
                                              std::int32_t section, std::int32_t count) {
    // Sections count from 0, so with 5 of them only index 3 passes.
    if (count != section + 2 || intervals.empty()) {
        return false;
    }
    // Levels are counted from 1 here, in 64 bits so that neither the increment nor the sums
    // overflow.
    const std::int64_t number = static_cast<std::int64_t>(index) + 1;
    std::int64_t sum = 0;
    for (const int interval : intervals) {
        sum += interval;
        if (number == sum) {
            return true;
        }
    }
    if (number <= sum) {
        return false;
    }
    const int last = intervals.back();
    if (last == -1) {
        return true;
    }
    // Intervals 3, 5, 4 pick levels 3, 8 and 12 by their sums, then 16, 20 and so on. Testing last
    // first avoids a remainder by zero.
    return last > 0 && (number - sum) % last == 0;
}

}  // namespace sv
