#include <gtest/gtest.h>

#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/gameplay/tutorials/ShowAmmoUpgradeTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

// The fourth level, where the ammunition building can stand.
class AmmoUpgradeHintTest : public TutorialLevel {
protected:
    static constexpr int kLevel = 3;

    void SetUp() override {
        TutorialLevel::SetUp();
        ASSERT_TRUE(StartAt(kLevel));
        CountPans();
    }
    void CountPans() {
        ammo = Building(BuildingType::AMMO_BUILDING);
        ASSERT_TRUE(ammo);
        Get<CameraSignals>()->PanInOutToObject.AddListener([this](const Ref<Transform>& target) {
            pans += target.get() == ammo->gameObjectRef->transform() ? 1 : 0;
        });
    }
    // The player at rank 3 (which its second level asks for), the dispenser it needs up, and
    // the building bought or not yet.
    void Ready(bool bought) {
        Building(BuildingType::RANK_AREA)->buildingStatsVo.buildingLevel = 3;
        Building(BuildingType::DISPENSER)->buildingStatsVo.buildingLevel = 1;
        Get<IPlayerModel>()->SetPlayerRankIndex(3);
        ammo->buildingStatsVo.buildingLevel = bought ? 1 : 0;
    }
    void LevelUpdated(BuildingType type) {
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(Building(type));
    }
    bool Shown() const { return Completed(TutorialType::AMMO_UPGRADE, 0); }

    std::shared_ptr<HqBuildingVo> ammo;
    int pans = 0;
};

// After a rank-up the camera shows the building 2 s later in real time, a paused game
// included; it is never shown again, on this level or a later one.
TEST_F(AmmoUpgradeHintTest, ARankUpPansToItTwoRealSecondsOnOnceEver) {
    Ready(false);
    LevelUpdated(BuildingType::RANK_AREA);
    EXPECT_FALSE(Shown()) << "not built yet";
    Ready(true);
    GamePause::Hold("test");
    LevelUpdated(BuildingType::RANK_AREA);
    EXPECT_TRUE(Shown());
    RunFor(ShowAmmoUpgradeTutorialCommand::kPanDelaySeconds - 0.1f);
    EXPECT_EQ(pans, 0);
    RunFor(0.2f);
    EXPECT_EQ(pans, 1);
    GamePause::Release("test");

    LevelUpdated(BuildingType::RANK_AREA);
    RunFor(3.0f);
    EXPECT_EQ(pans, 1);
    ASSERT_TRUE(Restart());
    CountPans();
    Ready(true);
    LevelUpdated(BuildingType::AMMO_BUILDING);
    LevelUpdated(BuildingType::RANK_AREA);
    RunFor(3.0f);
    EXPECT_EQ(pans, 1);
}

// Another building's level change shows the hint at once, without the camera.
TEST_F(AmmoUpgradeHintTest, AnotherBuildingShowsItAtOnceWithoutAPan) {
    Ready(true);
    LevelUpdated(BuildingType::TENT);
    EXPECT_TRUE(Shown());
    RunFor(3.0f);
    EXPECT_EQ(pans, 0);
}

}  // namespace
}  // namespace sv::test
