#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {

// A shipped level of the player's choice, with what the silo, the airport and the strikes
// announce recorded in order: "level <building>", "pan <building>", "nuke tutorial",
// "airport tutorial", "fired", "button", "exploded", "control on", "control off".
class StrikeLevel : public CombatLevel {
protected:
    // The level index comes first: each test starts its own.
    void SetUp() override { LevelHarness::SetUp(); }

    // The level `index` fresh, with the free nukes and planes the player owns.
    bool StartAt(int index, int freeNukes = 0, int freePlanes = 0) {
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        onBoot = [freeNukes, freePlanes](MVCContext& app) {
            const auto iap = app.injectionBinder()->GetInstance<IIAPModel>();
            iap->SetFreeNukeCount(freeNukes);
            iap->SetFreePlaneCount(freePlanes);
        };
        onLevelContext = [this](MVCContext&) { Record(); };
        return StartLevel();
    }

    // The game closed, and started next on another device: nothing of this run is kept.
    void NewDevice() {
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        store = std::make_shared<MemorySaveStore>();
        prefs = std::make_shared<MemoryPlayerPrefs>();
        openedScreens.clear();
        events.clear();
    }

    std::shared_ptr<HqBuildingVo> Building(BuildingType type) {
        return Get<IRuntimeHqModel>()->GetBuildingByType(type);
    }
    std::int32_t LevelOf(BuildingType type) {
        const auto building = Building(type);
        return building ? building->buildingStatsVo.buildingLevel : -1;
    }
    // The first tent rises a level, as a paid upgrade raises it.
    void RaiseFirstTent() {
        const auto tent = Building(BuildingType::TENT);
        ++tent->buildingStatsVo.buildingLevel;
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(tent);
        Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(tent);
    }
    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }
    std::ptrdiff_t IndexOf(const std::string& event) const {
        const auto it = std::find(events.begin(), events.end(), event);
        return it == events.end() ? -1 : it - events.begin();
    }
    std::shared_ptr<IIAPModel> Iap() { return Get<IIAPModel>(); }

    std::vector<std::string> events;

private:
    void Record() {
        const auto model = Get<ModelSignals>();
        model->OnHqBuildingLevelUpdated.AddListener([this](const std::shared_ptr<HqBuildingVo>& b) {
            events.push_back("level " + b->name);
        });
        const auto gameplay = Get<GameplaySignals>();
        gameplay->OnNewBuildingUnlockedNoRankUp.AddListener(
            [this](const std::shared_ptr<HqBuildingVo>& b) { events.push_back("pan " + b->name); });
        gameplay->OnNukeFired.AddListener([this] { events.push_back("fired"); });
        gameplay->OnNukeButtonClick.AddListener([this] { events.push_back("button"); });
        gameplay->OnNukeExploded.AddListener([this] { events.push_back("exploded"); });
        gameplay->SetAllowPlayerControl.AddListener(
            [this](bool on) { events.push_back(on ? "control on" : "control off"); });
        const auto tutorials = Get<TutorialSignals>();
        tutorials->UseNukeTutorial.AddListener([this] { events.push_back("nuke tutorial"); });
        tutorials->UseAirportTutorial.AddListener([this] { events.push_back("airport tutorial"); });
    }
};

}  // namespace sv::test
