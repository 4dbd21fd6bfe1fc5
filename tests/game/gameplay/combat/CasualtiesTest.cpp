/*
 * Follows units from death to what comes after: dropped tags, kill counts, removal of the body,
 * the player's revival and the carrying of the wounded to the medic tent. The tests kill units
 * through the combat level, advance it with Step, RunFor or RunUntil, and read the outcome from
 * signals and models. Time limits are probed from both sides, just before and just after. Marks
 * such as markedAsInjured or isCombatUnit are set before the kill, since they decide how the death
 * is handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/models/IPlayerModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/animation/FakeChild.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/units/LifeSaverUnit.h"
#include "game/gameplay/combat/LifeSaverUpdaterCommand.h"
#include "tests/game/gameplay/combat/CombatLevel.h"
#include "tests/support/MathExpect.h"

namespace sv::test {
namespace {

class ManageDeadUnitsUpdaterCommandTest : public CombatLevel {
protected:
    // Tags are recorded by currency in the order they drop, so a test can tell which death
    // produced which tag.
    void SetUp() override {
        CombatLevel::SetUp();
        Get<GameplaySignals>()->SpawnDeadUnitCurrency.AddListener(
            [this](const DeadUnitCurrencySpawnArgs& tag) { tags.push_back(tag.currencyType); });
        Get<GameplaySignals>()->OnAllEnemyUnitsAreDead.AddListener([this] { ++allDead; });
    }
    // A body counts as present for as long as the unit model still finds its id.
    bool Listed(const std::shared_ptr<UnitVo>& unit) {
        return Get<IRuntimeUnitModel>()->FindUnitById(unit->id) != nullptr;
    }

    std::vector<CurrencyType> tags;
    int allDead = 0;
};

// The notice comes when the count first reaches the section's total and again on every later
// enemy kill while it stays at or above it.
TEST_F(ManageDeadUnitsUpdaterCommandTest, KillsAtAndBeyondTheTotalAnnounceAndEveryFighterDropsATag) {
    const auto enemies = Enemies();
    // The trace below depends on a total of two: the kills bring the count to 1, 2 and 3, and the
    // notices to 0, 1 and 2.
    ASSERT_EQ(enemies.size(), 2u);
    const auto extra = AddEnemy({30, 0, 30});
    --LevelData().enemyUnitCount;  // not of the section's total: a kill beyond it
    Kill(enemies[0]);
    EXPECT_EQ(allDead, 0);
    Kill(enemies[1]);
    EXPECT_EQ(allDead, 1);
    Kill(extra);
    EXPECT_EQ(allDead, 2) << "a kill beyond the total announces again";
    EXPECT_EQ(LevelData().killedEnemyUnitCount, 3);
    // A fallen friend drops a grey tag where enemies drop yellow ones, so it stands last in the
    // list.
    const auto friendly = AddUnit(PoolKey::Solider_Rifle_F, {0, 0, 0});
    Kill(friendly);
    EXPECT_EQ(tags, (std::vector<CurrencyType>{CurrencyType::DOG_TAG_YELLOW,
                                               CurrencyType::DOG_TAG_YELLOW,
                                               CurrencyType::DOG_TAG_YELLOW,
                                               CurrencyType::DOG_TAG_GREY}));
}

// Game time, strictly after 5 s: a pause holds the body where it lies.
TEST_F(ManageDeadUnitsUpdaterCommandTest, ANonFighterIsNotCountedDropsNothingAndGoesAfterFiveSeconds) {
    const auto target = AddUnit(PoolKey::Solider_Rifle_E, {30, 0, 30});
    target->isCombatUnit = false;
    Kill(target);
    EXPECT_TRUE(tags.empty());
    EXPECT_EQ(LevelData().killedEnemyUnitCount, 0);
    // Ten paused seconds are twice the limit, yet they must not count. After the release 4.9 s
    // still leave the body, and 0.2 s more make 5.1 s and remove it.
    GamePause::Hold("test");
    RunFor(10.0f);
    EXPECT_TRUE(Listed(target)) << "paused";
    GamePause::Release("test");
    RunFor(4.9f);
    EXPECT_TRUE(Listed(target));
    RunFor(0.2f);
    EXPECT_FALSE(Listed(target));
}

TEST_F(ManageDeadUnitsUpdaterCommandTest, TheWoundedStayForTheStretcherBearers) {
    const auto wounded = AddUnit(PoolKey::Solider_Rifle_F, {0, 0, 0});
    wounded->markedAsInjured = true;
    Kill(wounded);
    // Longer than the five seconds after which an ordinary body goes, so it is the injury mark
    // that keeps this one.
    RunFor(6.0f);
    EXPECT_TRUE(Listed(wounded));
}

class PlayerDiedCommandTest : public CombatLevel {};

// Real time: the revive comes while the game is paused, two seconds after the report.
TEST_F(PlayerDiedCommandTest, TheFallenPlayerSpillsHisTagsIsCountedAndStandsUpTwoRealSecondsLater) {
    struct Case {
        const char* name;
        int grey;
        int yellow;
    };
    // The first case must spill 3 + 2 = 5 tags; the second shows that an empty wallet spills none
    // while the death is still counted and the revival still comes.
    for (const Case& c : {Case{"carrying", 3, 2}, Case{"empty-handed", 0, 0}}) {
        SCOPED_TRACE(c.name);
        const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
        const auto wallet = Get<IPlayerModel>()->PlayerCurrency();
        wallet->SetCurrency(CurrencyType::DOG_TAG_GREY, c.grey);
        wallet->SetCurrency(CurrencyType::DOG_TAG_YELLOW, c.yellow);
        // Both cases run on the same level, so deaths and report lines add up and are compared
        // with their values before this kill.
        const int deaths = Get<IPlayerModel>()->deathCount();
        const std::size_t lines = AnalyticsLines().size();
        std::vector<CurrencyType> tags;
        const auto token = Get<GameplaySignals>()->SpawnDeadUnitCurrency.AddListener(
            [&tags](const DeadUnitCurrencySpawnArgs& tag) { tags.push_back(tag.currencyType); });
        int revived = 0;
        const auto reviveToken = Get<GameplaySignals>()->OnPlayerRevived.AddListener(
            [&revived](const std::shared_ptr<UnitVo>&) { ++revived; });

        Kill(player);
        // The rising death count marks the moment of the report, from which the two seconds run.
        ASSERT_TRUE(RunUntil([&] { return Get<IPlayerModel>()->deathCount() > deaths; }, 1.0f));
        EXPECT_EQ(tags.size(), static_cast<std::size_t>(c.grey + c.yellow));
        EXPECT_EQ(std::count(tags.begin(), tags.end(), CurrencyType::DOG_TAG_GREY), c.grey);
        EXPECT_EQ(wallet->GetCurrency(CurrencyType::DOG_TAG_GREY), 0);
        EXPECT_EQ(wallet->GetCurrency(CurrencyType::DOG_TAG_YELLOW), 0);
        EXPECT_GT(AnalyticsLines().size(), lines) << "the mission step is reported";

        // The pause covers the whole wait. After 1.8 s he still lies there; 0.3 s more make 2.1 s
        // and he stands, which a timer on game time would not allow.
        GamePause::Hold("test");
        RunFor(1.8f);
        EXPECT_EQ(revived, 0);
        EXPECT_TRUE(player->unitStatsVo.isDead());
        RunFor(0.3f);
        EXPECT_EQ(revived, 1);
        EXPECT_FALSE(player->unitStatsVo.isDead());
        GamePause::Release("test");
        // These listeners refer to variables of this pass of the loop, so they must be gone before
        // the next case begins.
        Get<GameplaySignals>()->SpawnDeadUnitCurrency.RemoveListener(token);
        Get<GameplaySignals>()->OnPlayerRevived.RemoveListener(reviveToken);
    }
}

TEST_F(PlayerDiedCommandTest, OnABossLevelThePlayerStandsUpAtOnce) {
    // Set before the kill, so that it already holds when the death is handled. The half second
    // allowed below is well short of the usual two.
    PlayerPrefHelper::SetIsBossLevelActive(*prefs, true);
    int revived = 0;
    Get<GameplaySignals>()->OnPlayerRevived.AddListener(
        [&revived](const std::shared_ptr<UnitVo>&) { ++revived; });
    const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
    Kill(player);
    ASSERT_TRUE(RunUntil([&revived] { return revived > 0; }, 0.5f));
    EXPECT_FALSE(player->unitStatsVo.isDead());
}

class LifeSaverUpdaterTest : public CombatLevel {
protected:
    MedicTentHqBuildingMono* Tent() {
        const auto tent = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::MEDIC_TENT);
        return tent->gameObjectRef->GetComponent<MedicTentHqBuildingMono>();
    }
    // Puts the bearer on the tent's first stand position and then sends the spawn signal by hand,
    // once the unit exists.
    std::shared_ptr<UnitVo> AddBearer() {
        const auto bearer = AddUnit(PoolKey::Solider_LifeSaver_F, Tent()->GetLifeSaverStandPosition(0));
        Get<GameplaySignals>()->OnLifeSaverSpawned.Dispatch(bearer);
        return bearer;
    }
    // Only marks the soldier; he is still alive, and the test has to kill him before he waits for
    // a stretcher.
    std::shared_ptr<UnitVo> AddWounded(const Vector3& at) {
        auto soldier = AddUnit(PoolKey::Solider_Rifle_F, at);
        soldier->markedAsInjured = true;
        return soldier;
    }
};

// One bearer, two wounded: he brings the first, then comes back for the second.
TEST_F(LifeSaverUpdaterTest, OneBearerCarriesTwoWoundedInTurn) {
    const auto bearer = AddBearer();
    const Vector3 tent = Tent()->transform()->position();
    const auto first = AddWounded(tent + Vector3(6, 0, 0));
    const auto second = AddWounded(tent + Vector3(-6, 0, 0));
    Kill(first);
    Kill(second);
    // Both are pending straight after the kills, before any step has run; the next step gives the
    // bearer his first task.
    EXPECT_EQ(Tent()->pendingCount, 2);
    Step();
    EXPECT_FALSE(Component<LifeSaverUnit>(bearer)->isFree);
    // A reference to the tent's own list, so the condition below sees it grow as soldiers are
    // brought in.
    const auto& wounded = Tent()->medicTentVo()->woundedSoldierList;
    ASSERT_TRUE(RunUntil([&wounded] { return wounded.size() == 2; }, 60.0f));
    // The order matters: the one who fell first is delivered first and lies on the first wounded
    // position.
    EXPECT_EQ(wounded, (std::vector<std::string>{first->id, second->id}));
    EXPECT_EQ(Tent()->pendingCount, 0);
    ExpectNear(first->gameObjectRef->transform()->position(), Tent()->GetWoundedSoliderPosition(0));
    EXPECT_TRUE(Component<LifeSaverUnit>(bearer)->isFree);
}

// A won fight clears the stretchers: the soldier being carried stays where he was left.
TEST_F(LifeSaverUpdaterTest, AWonFightDuringACarryClearsTheStretchers) {
    const auto bearer = AddBearer();
    const auto wounded = AddWounded(Tent()->transform()->position() + Vector3(8, 0, 0));
    Kill(wounded);
    // The FakeChild component on the soldier shows that he is being carried, so the fight ends in
    // mid-carry and not before the pick-up.
    ASSERT_TRUE(RunUntil(
        [&wounded] { return wounded->gameObjectRef->GetComponent<FakeChild>() != nullptr; }, 30.0f))
        << "picked up";
    Get<GameplaySignals>()->OnCombatDone.Dispatch(true);
    Step();
    // Taken one step after the signal, when he has been let go; from here on he must no longer
    // move with the bearer.
    const Vector3 left = wounded->gameObjectRef->transform()->position();
    RunFor(1.0f);
    ExpectNear(wounded->gameObjectRef->transform()->position(), left);
    // He was never delivered, so the list is empty, and nobody is left pending who could call the
    // bearer out again.
    EXPECT_TRUE(Tent()->medicTentVo()->woundedSoldierList.empty());
    EXPECT_EQ(Tent()->pendingCount, 0);
    EXPECT_TRUE(Component<LifeSaverUnit>(bearer)->isFree);
}

TEST_F(LifeSaverUpdaterTest, WithoutAMedicTentItSaysSoAndEnds) {
    const auto hq = Get<IRuntimeHqModel>();
    // The tent has to be gone before the command runs, because the command is expected to report
    // its absence and end at once, without a step.
    hq->RemoveBuilding(hq->GetBuildingByType(BuildingType::MEDIC_TENT));
    log->Clear();
    const auto command = Level()->commandBinder->RunCommand<LifeSaverUpdaterCommand>();
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{LifeSaverUpdaterCommand::kNoMedicTent}));
    EXPECT_FALSE(command->isRunning());
}

}  // namespace
}  // namespace sv::test
