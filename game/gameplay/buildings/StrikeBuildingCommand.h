#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/ITutorialModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/gameplay/buildings/StrikeBuildingGrants.h"

namespace sv {

// What the commands that grant the silo or the airport their first level share: the models
// they read, the grants and the tutorials they ask for.
class StrikeBuildingCommand : public MVCCommand<> {
public:
    // Free nukes and planes bought on later levels change no building.
    static constexpr std::int32_t kLastGrantingLevelIndex = 1;

    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ITutorialModel> tutorialModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<TutorialSignals> tutorialSignals{this};

protected:
    StrikeBuildingGrants Grants() { return {*modelSignals, *gameplaySignals}; }
    bool IsTutorialDone(TutorialType type) const {
        return tutorialModel->HasTutorialCompletedForLevel(type, 0);
    }
    bool IsFirstTentUnbuilt() const {
        return StrikeBuildingGrants::IsFirstOfTypeUnbuilt(*hqModel, BuildingType::TENT);
    }
    // The level-updated chain's building is the first tent, on the level `fromLevelIndex` or
    // a later one.
    bool IsTentRiseFrom(const HqBuildingVo* updated, std::int32_t fromLevelIndex) const {
        return updated != nullptr && updated->buildingType == BuildingType::TENT &&
               playerModel->currentLevelIndex() >= fromLevelIndex;
    }
    // An unbuilt building the rank and the required buildings let show and be built.
    static bool IsOpenForGrant(const HqBuildingVo* building) {
        return building != nullptr && building->buildingStatsVo.buildingLevel == 0 &&
               StrikeBuildingGrants::IsVisibleAndUnlocked(*building);
    }
    bool IsPastGrantingLevels() const {
        return playerModel->currentLevelIndex() > kLastGrantingLevelIndex;
    }
    // The silo's grant as the free nukes give it: announced once more after its chain.
    void GrantSiloAndAnnounce(const std::shared_ptr<NukeBuildingVo>& silo) {
        Grants().GrantSilo(silo);
        modelSignals->OnHqBuildingUpdated.Dispatch(silo);
    }
};

}  // namespace sv
