#include "game/gameplay/level/ClearRunTimeDataModelsCommand.h"

#include "framework/pool/IObjectPoolModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/gameplay/level/LevelOutcome.h"
#include "platform/store/ISaveStore.h"

namespace sv {
namespace {

// The bound instance, or null when the context binds no T.
template <class T>
std::shared_ptr<T> BoundOrNull(InjectionBinder& binder) {
    // The binding is checked first, so GetInstance is called only for a type the context has
    // bound.
    return binder.GetBinding<T>() ? binder.GetInstance<T>() : nullptr;
}

}  // namespace

void ClearRunTimeDataModelsCommand::Execute() {
    InjectionBinder& binder = *injectionBinder;
    // A won level's clearing opens the save point its advanced progress closes.
    const auto outcome = LevelOutcome::Of(binder);
    if (const auto store = BoundOrNull<ISaveStore>(binder); outcome && outcome->won() && store) {
        outcome->OpenSavePoint(*store);
    }
    if (const auto levelData = BoundOrNull<IRuntimeLevelDataModel>(binder)) {
        levelData->groundedDogTags()->ClearAll();
        levelData->Clear();
    }
    if (const auto player = BoundOrNull<IPlayerModel>(binder)) {
        player->PlayerCurrency()->Clear();
        player->SetLastMountHealth(-1);
        // Stored too: a game started again between levels would otherwise load the won
        // level's tags back into the wallet, which the next level then starts with.
        player->Save();
    }
    if (const auto units = BoundOrNull<IRuntimeUnitModel>(binder)) {
        units->Clear();
    }
    if (const auto stacks = BoundOrNull<IUnitStackModel>(binder)) {
        stacks->Clear();
    }
    if (const auto buildings = BoundOrNull<IRuntimeBuildingModel>(binder)) {
        buildings->Clear();
    }
    if (const auto pools = BoundOrNull<IObjectPoolModel>(binder)) {
        pools->HideAll();
    }
}

}  // namespace sv
