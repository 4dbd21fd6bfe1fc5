/*
 * Drives the charge area and the enemy flag in a started level by handing zones straight to the
 * player's soldier, then watches which screens open, how far the flag pole's animation has run and
 * which signals fire. The tests call the soldier's enter and exit hooks themselves, so a visit
 * lasts from Enter to Leave wherever he stands. Charge tests read the history of opened screens
 * and count layer clears, mostly without running a frame. Flag tests must advance time with RunFor
 * or RunUntil, because the capture goes on over many frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/vehicles/FlagPole.h"
#include "platform/engine/Input.h"
#include "platform/sdk/OptionsConsole.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {
namespace {

// A zone of `type` the player's soldier walks into and out of; a flag zone stands on a pole.
class Zone {
public:
    explicit Zone(InteractableType type) {
        GameObject* root = GameObject::Create(std::string("Zone ") +
                                              std::string(Enum<InteractableType>::Name(type)));
        // The pole stays null for a charge area, so only tests with a flag zone may read it.
        if (type == InteractableType::ENEMY_FLAG) {
            pole = root->AddComponent<FlagPole>();
        }
        zone = root->AddComponent<GenericGameObjectIntractable>();
        zone->_interactableType = type;
        zone->referencedGameObject = Ref<GameObject>(root);
    }
    // Neither pointer is owned: destroying a Zone leaves its object in the scene, and a level load
    // that removes the object leaves both dangling.
    GenericGameObjectIntractable* zone = nullptr;
    FlagPole* pole = nullptr;
};

class ZoneTest : public CombatLevel {
protected:
    BaseUnitMono& Soldier() { return *Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer()); }
    void Enter(Zone& zone) { Soldier().InvokeInteractableEnter(*zone.zone); }
    void Leave(Zone& zone) { Soldier().InvokeInteractableExit(*zone.zone); }
    void KillAllEnemies() {
        // Enemies() returns its own list of shared pointers, so a death that changes the unit
        // model cannot disturb this loop.
        for (const auto& enemy : Enemies()) {
            Kill(enemy);
        }
    }
};

class ChargeAreaTest : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        area = std::make_unique<Zone>(InteractableType::CHARGE_AREA);
        Get<ScreenSignals>()->ClearLayerPanel.AddListener([this](int layer) {
            if (layer == 1) {
                ++closed;
            }
        });
    }
    // Counts openings over the whole test, not what is on screen now: closing the button does not
    // lower the number, and a second opening makes it 2.
    int Shown() const {
        return static_cast<int>(std::count(openedScreens.begin(), openedScreens.end(),
                                           std::string("Game/ChargeButton")));
    }
    // A tent has sent a soldier.
    void Reinforce() {
        // The argument is evaluated first, so the soldier already stands in his stack when the
        // listeners hear of him.
        Get<GameplaySignals>()->OnSpawnerBuildingUnitSpawned.Dispatch(
            AddStacked(BuildingType::SOLIDER_STACK));
    }

    std::unique_ptr<Zone> area;  // made in the level: the level's load would take it away
    int closed = 0;
};

TEST_F(ChargeAreaTest, TheButtonShowsOnlyWithAnArmyAndEnemiesLeft) {
    Enter(*area);
    EXPECT_EQ(Shown(), 0) << "no army yet";
    Leave(*area);
    Reinforce();
    Enter(*area);
    EXPECT_EQ(Shown(), 1);
    Enter(*area);
    EXPECT_EQ(Shown(), 1) << "once while it shows";
    Leave(*area);
    // Two exits but one close: the first exit came with no button showing and must clear nothing.
    EXPECT_EQ(closed, 1);

    KillAllEnemies();
    Enter(*area);
    EXPECT_EQ(Shown(), 1) << "nothing left to fight";
}

TEST_F(ChargeAreaTest, AFightClosesItAndItComesBackOnlyWithANewUnit) {
    Reinforce();
    Enter(*area);
    ASSERT_EQ(Shown(), 1);
    // The player is still inside the zone, so this close comes from the fight and not from an
    // exit.
    Get<GameplaySignals>()->StartCombat.Dispatch();
    EXPECT_EQ(closed, 1) << "the fight's start";
    Enter(*area);
    EXPECT_EQ(Shown(), 1) << "during the fight";
    // The fight is reported as not won and no enemy was killed, so there is still something to
    // fight. The count can then stay at 1 only because no new unit has arrived.
    Get<GameplaySignals>()->OnCombatDone.Dispatch(false);
    Leave(*area);
    Enter(*area);
    EXPECT_EQ(Shown(), 1) << "the army went into that fight";
    Leave(*area);
    Reinforce();
    Enter(*area);
    EXPECT_EQ(Shown(), 2);
}

class EnemyFlagTest : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        flag = std::make_unique<Zone>(InteractableType::ENEMY_FLAG);
    }
    std::unique_ptr<Zone> flag;
};

TEST_F(EnemyFlagTest, TheFlagFallsOnlyToAStandingSoldierOnceEveryEnemyIsDead) {
    Enter(*flag);
    // Other tests here give a whole capture up to 3 seconds, so zero progress after that long
    // means it never began.
    RunFor(3.0f);
    EXPECT_EQ(flag->pole->animProgress(), 0.0f) << "enemies live";
    KillAllEnemies();
    // Leave is not called for the walk, so the visit goes on and only the movement holds the flag
    // up. Standing still is enough to start it afterwards, without a new Enter.
    Walk(Vector2(1, 0), 0.5f);
    EXPECT_LT(flag->pole->animProgress(), 0.02f) << "walking: at most the frame he set off";
    RunFor(1.0f);
    EXPECT_GT(flag->pole->animProgress(), 0.3f);
    Leave(*flag);
    // The comparison is exact because leaving freezes the pole where it is: it neither runs on nor
    // winds back.
    const float reached = flag->pole->animProgress();
    RunFor(1.0f);
    EXPECT_EQ(flag->pole->animProgress(), reached) << "left";
    Enter(*flag);

    // Not the last section: blocked first, then new clusters, then the section completes (and
    // its change counts the new section's clusters).
    std::vector<std::string> order;
    // The status is read inside the listener, so each entry keeps the state at the moment of the
    // signal; reading it after the wait would show only the final one.
    Get<GameplaySignals>()->CalculateEnemyClusters.AddListener([&] {
        order.push_back("clusters, status " + std::to_string(Enum<GameStatus>::ToNumber(Status())));
    });
    Get<LevelSignals>()->OnSectionComplete.AddListener([&] { order.push_back("section"); });
    // The wait ends once a single entry exists, so the equality below also demands that all three
    // signals come within the same step.
    ASSERT_TRUE(RunUntil([&order] { return !order.empty(); }, 2.0f));
    EXPECT_EQ(order, (std::vector<std::string>{"clusters, status 2", "section", "clusters, status 2"}));
}

// The last flag: the level's window comes 2.5 real seconds later, also while paused.
TEST_F(EnemyFlagTest, TheLastFlagAnnouncesTheWonLevelInRealTime) {
    // Indexes start at zero: with 3 sections the last is 2.
    LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
    int announced = 0;
    Get<GameplaySignals>()->OnLastEnemyFlagCaptured.AddListener([&announced] { ++announced; });
    int completed = 0;
    Get<LevelSignals>()->OnSectionComplete.AddListener([&completed] { ++completed; });
    KillAllEnemies();
    Enter(*flag);
    // The blocked status marks the end of the capture, so the pause begins only after it and
    // covers the delay alone.
    ASSERT_TRUE(RunUntil([this] { return Status() == GameStatus::Blocked; }, 3.0f));
    GamePause::Hold("test");
    // The two runs bracket the 2.5 second delay: 2.4 falls short of it, and 2.4 + 0.2 = 2.6 is
    // past it.
    RunFor(2.4f);
    EXPECT_EQ(announced, 0);
    RunFor(0.2f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(completed, 0) << "the window completes the level";
    RunFor(3.0f);
    EXPECT_EQ(announced, 1) << "captured once";
    // The hold is released under the name it was taken with. Only EXPECT checks stand in between,
    // so a failed one still reaches this line.
    GamePause::Release("test");
}

// A level that asks for rank 1 to be finished: the last flag waits for it and points the
// player to the rank area once.
TEST_F(EnemyFlagTest, TheLastSectionWaitsForTheRequiredRank) {
    store = std::make_shared<MemorySaveStore>();
    // The level index has to be in the store before Restart, which loads the level from it.
    store->Save(PlayerModel::kLoadLevelIndex, 2);
    ASSERT_TRUE(Restart());
    ASSERT_EQ(Get<IPlayerModel>()->playerRankIndex(), 0);
    LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
    int tutorials = 0;
    Get<TutorialSignals>()->ShowRankAreaTutorial.AddListener([&tutorials] { ++tutorials; });
    // The fixture's flag was built in the level before the restart, so this test needs a zone of
    // its own.
    Zone lastFlag{InteractableType::ENEMY_FLAG};
    Enter(lastFlag);
    EXPECT_EQ(tutorials, 0) << "enemies live";
    KillAllEnemies();
    tutorials = 0;  // the last death points there too; the flag's own pointer is counted here
    // Two fresh visits follow with every enemy dead; a count of 1 shows that the second does not
    // repeat the pointer.
    Leave(lastFlag);
    Enter(lastFlag);
    Leave(lastFlag);
    Enter(lastFlag);
    EXPECT_EQ(tutorials, 1);
    RunFor(3.0f);
    EXPECT_EQ(lastFlag.pole->animProgress(), 0.0f) << "locked by rank";
    // He is still in the zone from the last Enter, so the new rank alone must let the capture
    // start.
    Get<IPlayerModel>()->SetPlayerRankIndex(1);
    ASSERT_TRUE(RunUntil([this] { return Status() == GameStatus::Blocked; }, 3.0f));
}

// No enemy is killed and no flag is entered here, so the key press alone has to complete the
// section.
TEST_F(EnemyFlagTest, SpaceCompletesTheSectionOnlyWithTheDeveloperOptions) {
    int completed = 0;
    Get<LevelSignals>()->OnSectionComplete.AddListener([&completed] { ++completed; });
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        OptionsConsole::SetEnabled(developer);
        // The key is down for one step and up for the next, so the second pass starts with a fresh
        // press and not with a key already held.
        Input::InjectKey(KeyCode::Space, true);
        Step();
        Input::InjectKey(KeyCode::Space, false);
        Step();
    }
    OptionsConsole::SetEnabled(false);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LevelData().currentSectionIndex, 1) << "the base moves on";
}

}  // namespace
}  // namespace sv::test
