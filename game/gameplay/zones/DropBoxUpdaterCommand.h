/*
 * Declares the command that holds the level's supply crates as a list of shared data objects and
 * works on it from OnInit through OnUpdate to OnRemove. The two spawn methods are public, so other
 * code can ask for crates, while the lifetime hooks are reached through the base class. CrateOf
 * leads from a crate's data to its scene behaviour.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/function/IMVCFunctionBinder.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/CurrencyHolderBuildingVo.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/store/IRandom.h"

namespace sv {

class DropBoxBuildingMono;

// Supply crates over the level: one falls at a drop point the soldier comes near (one a
// frame), others where a reward asks; a crate emptied of its grey tags goes.
class DropBoxUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kMinAhead = 1.0f;
    static constexpr float kMaxAhead = 3.0f;

    Inject<IMVCFunctionBinder> mvcFunctionBinder{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelData{this};
    Inject<IRandom> random{this};

    void SpawnDropBox(std::int32_t count);
    void SpawnDropBoxAt(const Stored<Vector3>& position, std::int32_t count, bool forceUnlocked);

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;

private:
    void FindAlreadyPresentDropBoxes();
    void OnVideoCouponConsumableChanged(std::int32_t count);
    void OnBuildingRemoved(const std::shared_ptr<BuildingVo>& building);
    void SpawnAtDropPointInReach();
    void RemoveEmptyCrates();
    // Static, so it works from the given crate alone and never touches the list; the pointer it
    // returns does not own the behaviour.
    static DropBoxBuildingMono* CrateOf(const CurrencyHolderBuildingVo& crate);

    Ref<BaseUnitMono> playerSoldier;
    // Each entry shares ownership, so a crate's data stays alive until it is taken out here, even
    // when the other holders have let go.
    std::vector<std::shared_ptr<CurrencyHolderBuildingVo>> dropBoxVos;
};

}  // namespace sv
