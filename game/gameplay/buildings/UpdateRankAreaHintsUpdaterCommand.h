#pragma once

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/RankAreaHqBuildingMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"

namespace sv {

// The rank area's board tells the player what his level still needs: a higher rank, the
// remaining enemies killed, or the flag taken. Checked every 2 s of real time and at each
// rank-up.
class UpdateRankAreaHintsUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kCheckEveryRealSeconds = 2.0f;

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;

private:
    void UpdateBoard();

    Ref<RankAreaHqBuildingMono> _rankAreaHqBuildingMono;
    std::int32_t _requiredRankToFinishLevel = -1;
    float _lastCheckTime = 0.0f;
};

}  // namespace sv
