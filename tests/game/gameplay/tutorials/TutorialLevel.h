#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/models/ITutorialModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/TutorialModel.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/vo/IndicateLocationArgs.h"
#include "game/ui/hud/LocationIndicatorScreensView.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {

// A level fixture that reads the location indicator as the player sees it.
template <class Harness>
class IndicatorReader : public Harness {
protected:
    // What the open indicator points at; none while it is closed.
    static std::optional<IndicateLocationArgs> Indicator() {
        auto* root = Harness::template FindRoot<UIRoot>("UIRoot");
        const auto ui = root ? std::dynamic_pointer_cast<UIContext>(root->currentContext()) : nullptr;
        if (!ui) {
            return std::nullopt;
        }
        for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
            if (auto* view = dynamic_cast<LocationIndicatorScreensView*>(panel.get())) {
                return view->screenParam;
            }
        }
        return std::nullopt;
    }
    static std::string IndicatorMessage() {
        const auto shown = Indicator();
        return shown ? shown->message : "";
    }
    // Steps until `done` holds; false when `seconds` pass first.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Harness::kStep); ++i) {
            if (done()) {
                return true;
            }
            Harness::Step();
        }
        return done();
    }
};

// A shipped level where the tutorials teach: what the location indicator shows the player,
// the queue, the saved flags and the zones' locks.
class TutorialLevel : public IndicatorReader<ZoneHarness> {
protected:
    void SetUp() override {
        ZoneHarness::SetUp();
        tutorialsSeen = false;
    }

    using Seen = std::vector<std::pair<TutorialType, int>>;

    // The level `index` fresh, on a device that has been through only the tutorials in `seen`
    // (type and level index).
    bool StartAt(int index, const Seen& seen = {}) {
        store = std::make_shared<MemorySaveStore>();
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        for (const auto& [type, level] : seen) {
            store->Save(TutorialModel::CompletedKey(type, level), true);
        }
        return Level() ? Restart() : StartLevel();
    }

    ITutorialModel& Tutorials() const { return *Get<ITutorialModel>(); }
    RuntimeLevelDataVo& LevelData() const { return *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo(); }
    // The level's count says every enemy is dead (what the tutorials read).
    void CountEveryEnemyDead() const { LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount; }
    bool Completed(TutorialType type, int levelIndex) const {
        return store->HasKey(TutorialModel::CompletedKey(type, levelIndex));
    }

    // The building's own zones (not those of units standing on it, such as a promoter).
    static std::vector<IInteractable*> ZonesOf(const HqBuildingVo& building) {
        std::vector<IInteractable*> own;
        for (auto* zone : building.gameObjectRef->GetComponentsInChildren<IInteractable>(true)) {
            if (zone->GetGameObject() == building.gameObjectRef.get()) {
                own.push_back(zone);
            }
        }
        return own;
    }
    // Whether every zone of the building is locked, or every one open.
    static bool ZonesLocked(const HqBuildingVo& building) { return AllZones(building, true); }
    static bool ZonesOpen(const HqBuildingVo& building) { return AllZones(building, false); }
    static bool AllZones(const HqBuildingVo& building, bool locked) {
        const auto zones = ZonesOf(building);
        return !zones.empty() && std::all_of(zones.begin(), zones.end(), [locked](IInteractable* zone) {
                   return zone->disableInteraction() == locked;
               });
    }
};

}  // namespace sv::test
