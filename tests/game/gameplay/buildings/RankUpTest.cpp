/*
 * Checks what a new rank changes: the storage level, the exchange building, the flag's sign, the
 * rank board, the camera pans and the celebration screen. RankUpTest writes one required rank into
 * the campaign while the app boots, then moves the player's level index to 1 and the level to its
 * last section. A test sets the rank, dispatches OnRankUpgraded and reads the views straight away,
 * since they change within the dispatch. Timed effects are followed through two listeners that log
 * control changes and count pans.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/animation/PlayerPresentTriggers.h"
#include "game/entities/buildings/RankAreaHqBuildingMono.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/gameplay/buildings/SyncStorageLevelWithPlayerRankCommand.h"
#include "platform/engine/Resources.h"
#include "tests/game/gameplay/buildings/ProductionLevel.h"

namespace sv::test {
namespace {

TEST(RankUpStorageTest, TheStorageTakesTheLastLevelItsRecordGrants) {
    UnlockConfig config;
    // Rank 3 reaches the entries 0 and 2 but not 4, so the last granted index is 1; rank 4 reaches
    // the third entry too and gives 2.
    config.buildingLevelsUnlockRank = {0, 2, 4};
    config.buildingLevelsEnabledLevel = {9, 9, 9};
    // `level` is the expected result. At level index 10 the enabled-level entries of 9 no longer
    // qualify, so the current level passed in, 7, comes back unchanged.
    struct Case {
        std::int32_t rank;
        std::int32_t levelIndex;
        std::int32_t level;
    };
    // The enabled-level entry must be at least the level index; none qualifies past it.
    for (const Case c : {Case{3, 5, 1}, Case{4, 5, 2}, Case{0, 9, 0}, Case{3, 10, 7}}) {
        SCOPED_TRACE(c.levelIndex);
        EXPECT_EQ(SyncStorageLevelWithPlayerRankCommand::GrantedLevel(config, c.rank, c.levelIndex, 7),
                  c.level);
    }
    EXPECT_EQ(SyncStorageLevelWithPlayerRankCommand::GrantedLevel({}, 5, 0, 3), 3)
        << "a record without ranks keeps the level";
}

// The first level past the tutorial one needing `kRequired` to be finished, in its last
// section, with an enemy flag planted.
class RankUpTest : public ProductionLevel {
protected:
    static constexpr std::int32_t kRequired = 2;

    void SetUp() override {
        // Assigned before the base SetUp, which boots the app and starts the level. It reads
        // `required` at boot time, so a derived fixture can still change the value first.
        onBoot = [this](MVCContext& app) {
            const auto levels = app.injectionBinder()->GetInstance<ILevelConfigDataModel>();
            for (int index = 0; index < 32; ++index) {
                // The test's own campaign: every level asks for the same rank.
                const_cast<LevelVo&>(levels->GetLevelCycled(index)).requiredRankToFinishLevel =
                    required;
            }
        };
        ProductionLevel::SetUp();
        // Only the index moves; the level the base started stays loaded. The rank rules read the
        // index when a rank-up is signalled, which lets a test switch it between cases.
        Get<IPlayerModel>()->SetCurrentLevelIndex(1);
        LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
        PlantFlag();
        controlToken_ = Get<GameplaySignals>()->SetAllowPlayerControl.AddListener(
            [this](bool allowed) { control.push_back(allowed); });
        panToken_ = Get<CameraSignals>()->PanInOutToObject.AddListener(
            [this](const Ref<Transform>&) { ++pans; });
    }
    void TearDown() override {
        // GamePause outlives the fixture, so a test that stops on a failed assertion while holding
        // the pause must not leave it held for the next one.
        GamePause::Release("test");
        // SetUp may have stopped before there was a level, and then there are no signals to detach
        // from.
        if (Level()) {
            Get<GameplaySignals>()->SetAllowPlayerControl.RemoveListener(controlToken_);
            Get<CameraSignals>()->PanInOutToObject.RemoveListener(panToken_);
        }
        ProductionLevel::TearDown();
    }

    void PlantFlag() {
        // A shipped section has its own flag, the one the rank commands find first.
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->poolKey == PoolKey::Flag_Enemy_1 && unit->gameObjectRef) {
                flag = unit;
                return;
            }
        }
        GameObject* object = Object::Instantiate(Resources::Load<GameObject>("Prefabs/Flag_Enemy_1"));
        ASSERT_NE(object, nullptr);
        flag = std::make_shared<UnitVo>();
        flag->id = "enemy-flag";
        flag->unitType = UnitType::STATIC;
        flag->team = 1;
        flag->gameObjectRef = object;
        Get<IRuntimeUnitModel>()->AllUnits().push_back(flag);
    }
    // The rank is stored first because the signal carries no value: its listeners have to look the
    // rank up in the model.
    void RankUp(std::int32_t rank) {
        Get<IPlayerModel>()->SetPlayerRankIndex(rank);
        Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
    }
    bool ExchangeShown() const {
        return Building(BuildingType::EXCHANGE_BUILDING)->gameObjectRef->activeSelf();
    }
    // The `true` includes inactive children; without it the sign could not be found once it is
    // hidden, which is the very state some tests expect.
    bool FlagSignShown() const {
        return flag->gameObjectRef->GetComponentInChildren<ShowGameObjectOnPlayerPresent>(true)
            ->gameObject()
            ->activeSelf();
    }
    int Board() const {
        return Building(BuildingType::RANK_AREA)->gameObjectRef->GetComponent<RankAreaHqBuildingMono>()
            ->currentStatus;
    }
    // Moves only the counter. No unit dies and no signal goes out, so the board can learn of it
    // only by checking for itself.
    void KillEveryEnemy() { LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount; }

    std::int32_t required = kRequired;
    std::shared_ptr<UnitVo> flag;
    std::vector<bool> control;
    int pans = 0;

private:
    ListenerToken controlToken_, panToken_;
};

TEST_F(RankUpTest, TheRequiredRankShowsTheExchangeHidesTheFlagSignAndTurnsTheBoard) {
    struct Case {
        const char* what;
        std::int32_t levelIndex;
        std::int32_t rank;
        bool enemiesDead;
        bool exchange;
        bool sign;
        int board;
    };
    using R = RankAreaHqBuildingMono;
    // The rank has to equal the required 2: at rank 3 the exchange is hidden and the sign is back,
    // just as at rank 1. Dead enemies change the board's hint and nothing else, and level index 0
    // differs from index 1 only in the exchange.
    const Case cases[] = {
        {"below the rank", 1, 1, false, false, true, R::kUpgradeHint},
        {"the rank reached", 1, 2, false, true, false, R::kKillAllHint},
        {"the rank reached, the enemies dead", 1, 2, true, true, false, R::kGotoFlagHint},
        {"past the rank", 1, 3, false, false, true, R::kUpgradeHint},
        {"the first level never shows the exchange", 0, 2, false, false, false, R::kKillAllHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Get<IPlayerModel>()->SetCurrentLevelIndex(c.levelIndex);
        // Written in both directions because the cases share one level, and the third would
        // otherwise leave its enemies dead for the fourth.
        LevelData().killedEnemyUnitCount = c.enemiesDead ? LevelData().enemyUnitCount : 0;
        RankUp(c.rank);
        EXPECT_EQ(ExchangeShown(), c.exchange);
        EXPECT_EQ(FlagSignShown(), c.sign);
        EXPECT_EQ(Board(), c.board);
        EXPECT_EQ(Stack(BuildingType::SOLIDER_STACK)->buildingStatsVo.buildingLevel, c.rank);
    }
}

TEST_F(RankUpTest, TheBoardSeesTheLastEnemyDieAtItsNextTwoSecondCheck) {
    RankUp(kRequired);
    ASSERT_EQ(Board(), RankAreaHqBuildingMono::kKillAllHint);
    RunFor(2.1f);  // a check has just passed
    KillEveryEnemy();
    // With checks at about 2 s and 4 s after the rank-up, the kill at 2.1 s is still unseen at 3.6
    // s and has been seen by 4.6 s.
    RunFor(1.5f);
    EXPECT_EQ(Board(), RankAreaHqBuildingMono::kKillAllHint);
    RunFor(1.0f);
    EXPECT_EQ(Board(), RankAreaHqBuildingMono::kGotoFlagHint);
}

TEST_F(RankUpTest, ThePansTakeTheControlEachGivingItBackAndHoldWhilePaused) {
    const auto tent = Spawner(BuildingType::TENT);
    const auto storage = Building(BuildingType::STORAGE_BOX);
    const auto medic = Building(BuildingType::MEDIC_TENT);
    Get<GameplaySignals>()->OnNewBuildingUnlocked.Dispatch(storage);
    RunFor(8.0f);
    EXPECT_TRUE(control.empty()) << "no pan before the first tent is built";
    EXPECT_EQ(pans, 0);

    Raise(tent, 1);
    Get<GameplaySignals>()->OnNewBuildingUnlocked.Dispatch(storage);
    Get<GameplaySignals>()->OnNewBuildingUnlockedNoRankUp.Dispatch(medic);
    // Both requests take the control inside their dispatch, before either pan has moved the
    // camera, hence two entries with no frame run.
    EXPECT_EQ(control, (std::vector<bool>{false, false}));
    Step();
    EXPECT_EQ(pans, 1) << "without a rank-up the pan starts at once";
    GamePause::Hold("test");
    RunFor(10.0f);
    EXPECT_EQ(pans, 1) << "a paused game holds the pans";
    EXPECT_EQ(control.size(), 2u);
    GamePause::Release("test");
    // The 10 s spent paused do not count towards the delay; 2.6 s of running time carry the
    // storage's pan just past its 2.5 s.
    RunFor(2.6f);
    EXPECT_EQ(pans, 2) << "after the rank-up's 2.5 s";
    // The medic's pan has now run about 4.1 s of unpaused time and is over, while the storage's is
    // only about 1.6 s old and still keeps its own hold on the control.
    RunFor(1.5f);
    EXPECT_EQ(control, (std::vector<bool>{false, false, true})) << "the first to end gives back";
    RunFor(3.0f);
    EXPECT_EQ(control, (std::vector<bool>{false, false, true, true}));
}

TEST_F(RankUpTest, TheCelebrationRunsOnRealTime) {
    // The pause stays on for the whole test, so a celebration timed by the game clock would not
    // get as far as opening its screen.
    GamePause::Hold("test");
    openedScreens.clear();
    Get<GameplaySignals>()->PlayRankUpgradedAnimation.Dispatch();
    EXPECT_EQ(control, std::vector<bool>{false});
    RunFor(0.7f);
    EXPECT_TRUE(openedScreens.empty());
    RunFor(0.1f);
    EXPECT_EQ(openedScreens, std::vector<std::string>{std::string(GameScreens::RankUpgraded)});
    // This brings the total to 2.9 s and the next wait to 3.1 s, so the control comes back at
    // about 3 s.
    RunFor(2.1f);
    EXPECT_EQ(control, std::vector<bool>{false});
    RunFor(0.2f);
    EXPECT_EQ(control, (std::vector<bool>{false, true}));
}

class RankUpNoRequiredRankTest : public RankUpTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, where the boot hook copies the value into the levels.
        required = -1;
        RankUpTest::SetUp();
    }
};

TEST_F(RankUpNoRequiredRankTest, NothingWaitsForARank) {
    // Rank 2 would meet the usual requirement, so getting the same result as rank 0 shows that -1
    // is matched by neither.
    for (const std::int32_t rank : {0, 2}) {
        SCOPED_TRACE(rank);
        RankUp(rank);
        EXPECT_FALSE(ExchangeShown());
        EXPECT_FALSE(FlagSignShown());
        EXPECT_EQ(Board(), RankAreaHqBuildingMono::kUpgradeHint);
    }
}

}  // namespace
}  // namespace sv::test
