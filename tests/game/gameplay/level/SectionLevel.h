#pragma once

#include <string>
#include <vector>

#include "game/data/models/IPlayerModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameSignals.h"
#include "game/entities/vehicles/VehicleAnimations.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {

// A shipped level started at `levelIndex`, with what its section changes and its end show.
class SectionLevel : public CombatLevel {
protected:
    // Restarts the device on the level of that index (a player who has won the ones before).
    void StartAt(int levelIndex) {
        store = std::make_shared<MemorySaveStore>();
        store->Save(PlayerModel::kLoadLevelIndex, levelIndex);
        ASSERT_TRUE(Restart());
    }

    // The flag of the section in play has fallen: every enemy is dead and the section is done.
    void CompleteSection() {
        for (const auto& enemy : Enemies()) {
            Kill(enemy);
        }
        Get<LevelSignals>()->OnSectionComplete.Dispatch();
    }
    // Steps until the base has moved (true), for at most `seconds` of game time.
    bool RunUntilMoved(float seconds = 12.0f) {
        bool moved = false;
        const ListenerToken token =
            Get<GameplaySignals>()->OnHqTransferAnimEnded.AddListener([&moved] { moved = true; });
        const bool done = RunUntil([&moved] { return moved; }, seconds);
        Get<GameplaySignals>()->OnHqTransferAnimEnded.RemoveListener(token);
        return done;
    }

    // The section index the store holds.
    std::int32_t SavedSection() const {
        return store->Load(RuntimeLevelDataModel::kLevelData, RuntimeLevelDataVo{}).currentSectionIndex;
    }
    int Trucks() {
        return static_cast<int>(
            Level()->GetContextView()->GetComponentsInChildren<CargoTruck>(true).size());
    }
    std::int32_t StatusNumber() { return Enum<GameStatus>::ToNumber(Status()); }
    // The scene object of the screen open under `key`, or null.
    static GameObject* OpenScreen(std::string_view key) {
        auto* root = FindRoot<UIRoot>("UIRoot");
        const auto ui = root ? std::dynamic_pointer_cast<UIContext>(root->currentContext()) : nullptr;
        if (!ui) {
            return nullptr;
        }
        for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
            if (panel && panel->vo() != nullptr && panel->vo()->Key() == key) {
                return panel->GetGameObject();
            }
        }
        return nullptr;
    }
    std::shared_ptr<HqBuildingVo> Building(BuildingType type) {
        return Get<IRuntimeHqModel>()->GetBuildingByType(type);
    }
};

}  // namespace sv::test
