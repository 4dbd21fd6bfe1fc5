#pragma once

#include <memory>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/IRandom.h"

namespace sv {

// The player's soldier fell: every tag he carried spills around him, the death is counted and
// reported, and he stands up again at the headquarters two real seconds later (at once on a
// boss level). The wait lives as long as the level: leaving it cancels the revive.
class PlayerDiedCommand : public BaseUpdaterCommand {
public:
    static constexpr float kReviveAfterRealSeconds = 2.0f;
    static constexpr float kTagFlightSeconds = 1.0f;
    static constexpr const char* kMissionType = "ProgressionLevel";

    Inject<UnitVo> playerUnitVo{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRandom> random{this};
    Inject<IPlayerPrefs> playerPrefs{this};

protected:
    void OnInit() override;

private:
    void SpillTags();
    void ReportDeath();
    Routine ReviveWhenDue();
    void Revive();
};

}  // namespace sv
