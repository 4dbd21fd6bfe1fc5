/*
 * Opens the unit choice of a tent in a running level, taps its slots and checks what the choice
 * leaves behind. The fixture gives the tent a known level and a known offer, then opens the window
 * as the game does, with a pause first. A successful choice shows in the component's spawn data,
 * in the selection of the building's data and in a closed window with the pause lifted. The tests
 * differ in how the second slot is paid for and in what closes the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/core/contexts/PauseGameCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/data/utils/GamePause.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/hud/BuildingUpgradeWindow.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

// The icon name decides the picture: "Health" is shown as the sprite "Boost Health". The value is
// the same for all boosts, as these tests look at pictures only.
UnitBoost Boost(TroopBoostType type, std::string icon) {
    UnitBoost boost;
    boost.boostType = type;
    boost.boostValue = 10.0f;
    boost.boostIcon = std::move(icon);
    return boost;
}

SpawnerUnitData Entry(PoolKey key, std::vector<UnitBoost> boosts = {}) {
    SpawnerUnitData entry;
    entry.unitKey = key;
    entry.spawnInterval = 5.0f;
    entry.unitBoost = std::move(boosts);
    return entry;
}

// The first tent of level 0 at level 1, whose group offers a rifleman and a heavy gunner.
class BuildingUpgradeWindowTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        Step(2);
        // Takes the first tent that has an object in the scene, because the tests need its
        // component as well as its data.
        for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
            if (building && building->buildingType == BuildingType::TENT && building->gameObjectRef) {
                tentVo = std::dynamic_pointer_cast<SpawnerBuildingVo>(building);
                break;
            }
        }
        // Also catches a tent whose data is of another type, for which the cast gives null.
        ASSERT_NE(tentVo, nullptr);
        tent = tentVo->gameObjectRef->GetComponent<SpawnerHqBuildingMono>();
        ASSERT_NE(tent, nullptr);
        // The level is the index of the offered group: level 1 reads entitiesToSpawn[1], which the
        // resize makes the last one.
        tentVo->buildingStatsVo.buildingLevel = 1;
        tentVo->entitiesToSpawn.resize(2);
        tentVo->entitiesToSpawn[1].units = {
            Entry(PoolKey::Solider_Rifle_F),
            Entry(PoolKey::Soldier_Big_F, {Boost(TroopBoostType::HEALTH, "Health"),
                                           Boost(TroopBoostType::DAMAGE, "Damage")})};
        // Counts the videos that paid out, so a test can tell a free choice from a bought one.
        videoToken = Get<AdSignals>()->OnRewardedShown.AddListener([this] { ++videos; });
        // Drops what starting the level has logged, so the error checks see just the lines of the
        // test itself.
        log->Clear();
    }
    // The listener captures this fixture, so it has to go before the fixture does. debug_no_ads is
    // static and would carry over into later tests if it stayed on.
    void TearDown() override {
        Get<AdSignals>()->OnRewardedShown.RemoveListener(videoToken);
        AdManager::debug_no_ads = false;
        LevelScreenTest::TearDown();
    }

    // As the upgrade slot does: pause, then open with the building.
    BuildingUpgradeWindow* OpenWindow() {
        Get<UISignals>()->PauseGame.Dispatch(true);
        ScreenSignalsExt::Open(screens(), GameScreens::BuildingUpgrade,
                               Ref<SpawnerHqBuildingMono>(tent));
        Step(2);
        // Null when the window did not stay open, which is why callers check the result before
        // using it.
        return ScreenView<BuildingUpgradeWindow>(GameScreens::BuildingUpgrade);
    }
    // Slots count from 0, and `slot` must be below the size of `units`, as the index is not
    // checked.
    static void TapSlot(BuildingUpgradeWindow& window, int slot) {
        UIDriver::Tap(*window.units[static_cast<std::size_t>(slot)]->selectButton->gameObject());
    }
    // Asks for the hold of the pause command alone, so a hold by another name does not count.
    static bool Paused() { return GamePause::IsHeldBy(PauseGameCommand::kHold); }

    // The data and the component of the same tent. A choice is written to both, so the tests read
    // both.
    std::shared_ptr<SpawnerBuildingVo> tentVo;
    SpawnerHqBuildingMono* tent = nullptr;
    int videos = 0;
    ListenerToken videoToken{};
};

TEST_F(BuildingUpgradeWindowTest, AGroupOfTwoFillsTwoOfThreeSlotsTheFirstFreeTheOtherAnAdOrACoupon) {
    using State = BuildingUpgradeSelectButton::ButtonState;
    // With these two, the first slot shows two boosts. The second would have four, SpawnInterval,
    // Health, Health and Damage, so Damage falls away.
    tent->activeUnitBoostList = {Boost(TroopBoostType::SPAWN_INTERVAL, "SpawnInterval"),
                                 Boost(TroopBoostType::HEALTH, "Health")};
    for (const int coupons : {0, 1}) {
        SCOPED_TRACE(coupons);
        // Set before opening; the window is closed and opened again for the other count.
        Get<IIAPModel>()->SetVideoCouponCount(coupons);
        BuildingUpgradeWindow* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->units.size(), 3u);
        const auto& slots = window->units;
        EXPECT_TRUE(slots[0]->gameObject()->activeSelf());
        EXPECT_TRUE(slots[1]->gameObject()->activeSelf());
        EXPECT_FALSE(slots[2]->gameObject()->activeSelf());
        EXPECT_TRUE(slots[0]->selectButton->selectState->activeSelf());
        EXPECT_FALSE(slots[1]->selectButton->selectState->activeSelf());
        EXPECT_TRUE(slots[1]->selectButton->adState->activeSelf());
        // One coupon is enough to turn the ad button into the skip button. The ad state itself
        // stays active in both cases.
        const State second = coupons > 0 ? State::SkipIt : State::Ad;
        EXPECT_EQ(slots[1]->selectButton->button->skipIt->activeSelf(), second == State::SkipIt);
        EXPECT_EQ(slots[0]->unitName->text(), "Rifleman");
        EXPECT_EQ(slots[1]->unitName->text(), "Heavy Gunner");
        // The building's own boosts first, then the slot's, cut to the three icons.
        const auto shown = [](const BuildingUpgradeUnit& slot) {
            std::vector<std::string> sprites;
            for (const auto& boost : slot.boosts) {
                if (boost->gameObject()->activeSelf()) {
                    sprites.push_back(boost->boost->spriteName());
                }
            }
            return sprites;
        };
        EXPECT_EQ(shown(*slots[0]), (std::vector<std::string>{"Boost SpawnInterval", "Boost Health"}));
        EXPECT_EQ(shown(*slots[1]),
                  (std::vector<std::string>{"Boost SpawnInterval", "Boost Health", "Boost Health"}));
        // One picture is kept, that of the window without coupons.
        if (coupons == 0) {
            ExpectGolden(GameScreens::BuildingUpgrade);
        }
        // Removes the window before the next pass, which must build its slots from the new coupon
        // count.
        ScreenSignalsExt::Clear(screens(), GameScreens::BuildingUpgrade);
        Step(1);
    }
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(BuildingUpgradeWindowTest, MissingPicturesAreLoggedAndLeaveThePictureAsItWas) {
    tentVo->entitiesToSpawn[1].units[1].unitBoost = {Boost(TroopBoostType::HEALTH, "NoSuchBoost")};
    const auto unit = std::dynamic_pointer_cast<UnitVo>(
        Get<IEntityDataModel>()->GetDataFor(PoolKey::Solider_Rifle_F));
    ASSERT_NE(unit, nullptr);
    const std::string iconPath = unit->IconPath;
    // Changes the unit's shared data, not a copy for the window. It is put back right after
    // opening, before an ASSERT can leave the test early.
    unit->IconPath = "NoSuchIcon";
    BuildingUpgradeWindow* window = OpenWindow();
    unit->IconPath = iconPath;
    ASSERT_NE(window, nullptr);
    // The order follows the slots: the rifleman's picture first, then the second slot's boost. A
    // unit's key is joined to its icon path, while a boost is named by its icon alone.
    const std::vector<std::string> expected{
        "Unable to find image with key : Solider_Rifle_F/NoSuchIcon",
        "Unable to find image with key : NoSuchBoost"};
    EXPECT_EQ(ErrorLines(), expected);
    EXPECT_EQ(window->units[0]->unitImage->spriteName(), "UI Panel") << "the template's picture";
}

TEST_F(BuildingUpgradeWindowTest, TheFreeUnitIsChosenWithoutAnAdAndTheGameRunsAgain) {
    BuildingUpgradeWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Makes sure the game was paused, as the check at the end would otherwise pass without a
    // resume.
    ASSERT_TRUE(Paused());
    TapSlot(*window, 0);
    Step(2);
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(tent->unitToSpawnData.unitKey, PoolKey::Solider_Rifle_F);
    // The selection is the index of the tapped slot.
    EXPECT_EQ(tentVo->buildingStatsVo.selectionID, 0);
    EXPECT_EQ(ScreenObject(GameScreens::BuildingUpgrade), nullptr);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(BuildingUpgradeWindowTest, AnotherUnitCostsAWatchedVideoARefusedOneLeavesTheWindow) {
    // The cast to a reference throws if another ads implementation is in use, and the test then
    // fails here.
    auto& ads = dynamic_cast<LocalAdsSdk&>(Sdk::ads());
    ads.SetFill(AdFormat::Rewarded, false);  // nothing to show: refused
    BuildingUpgradeWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TapSlot(*window, 1);
    Step(2);
    // After a refusal the window, the old selection and the pause all have to be as they were.
    EXPECT_NE(ScreenObject(GameScreens::BuildingUpgrade), nullptr);
    EXPECT_NE(tentVo->buildingStatsVo.selectionID, 1);
    EXPECT_TRUE(Paused());

    AdManager::debug_no_ads = true;  // the reward is paid at once
    // Taps the same window again without reopening it, which also shows that the refusal left its
    // button working.
    TapSlot(*window, 1);
    Step(2);
    EXPECT_EQ(AdManager::lastRewardedPlacement(), BuildingUpgradeMediator::kPlacement);
    EXPECT_EQ(tent->unitToSpawnData.unitKey, PoolKey::Soldier_Big_F);
    EXPECT_EQ(tentVo->buildingStatsVo.selectionID, 1);
    EXPECT_EQ(ScreenObject(GameScreens::BuildingUpgrade), nullptr);
    EXPECT_FALSE(Paused());
}

TEST_F(BuildingUpgradeWindowTest, AScreenTakingItsLayerResumesTheGameAndALateAnswerChangesNothing) {
    if (!Sdk::ads().IsInitialized()) {
        Sdk::ads().Initialize([](auto&&...) {});
    }
    // The ad loads over time, so frames are stepped until it is ready, 1200 at most.
    for (int frame = 0; frame < 1200 && !Sdk::ads().IsRewardedReady(); ++frame) {
        Step(1);
    }
    ASSERT_TRUE(Sdk::ads().IsRewardedReady());
    BuildingUpgradeWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TapSlot(*window, 1);  // the video plays for a while
    Step(1);
    // The other screen must open while the video is still up, or there would be no late answer to
    // test.
    ASSERT_TRUE(AdManager::IsIRewardedVisible());
    // This screen uses the same layer and so pushes the window out, which has to lift the pause as
    // a choice would.
    ScreenSignalsExt::Open(screens(), GameScreens::RateUs);
    Step(3);
    EXPECT_EQ(ScreenObject(GameScreens::BuildingUpgrade), nullptr);
    EXPECT_FALSE(Paused());
    ScreenSignalsExt::Clear(screens(), GameScreens::RateUs);
    // Long enough for the video to end. The reward signal still fires, but the choice that asked
    // for it is gone and the tent keeps its unit.
    RunFor(40.0f);  // the video ends, rewarded
    EXPECT_EQ(videos, 1) << "a video that paid out";
    EXPECT_NE(tentVo->buildingStatsVo.selectionID, 1);
    EXPECT_NE(tent->unitToSpawnData.unitKey, PoolKey::Soldier_Big_F);
}

TEST_F(BuildingUpgradeWindowTest, ALevelPastTheGroupsOffersTheLastOneAndNoGroupsClosesTheWindow) {
    // Five is past the last index, 1, so the window falls back to group 1.
    tentVo->buildingStatsVo.buildingLevel = 5;
    BuildingUpgradeWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->units[1]->gameObject()->activeSelf()) << "the last group's two units";
    ScreenSignalsExt::Clear(screens(), GameScreens::BuildingUpgrade);
    Step(1);

    tentVo->entitiesToSpawn.clear();
    // The result is left unread, since with no groups the window closes itself.
    OpenWindow();
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::BuildingUpgrade), nullptr);
    EXPECT_FALSE(Paused());
    // The log was cleared in SetUp, so this one line also means that the fallback above logged no
    // error.
    EXPECT_EQ(ErrorLines().size(), 1u);
}

}  // namespace
}  // namespace sv::test
