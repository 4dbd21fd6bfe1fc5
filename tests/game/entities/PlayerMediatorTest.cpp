/*
 * Drives a registered PlayerMediator from both ends: signals are dispatched, or the wallet and the
 * soldier are used directly, and the effects are read from the soldier, the view, the weapon row
 * and the outgoing signals. StartLevel is the turning point. Boost totals, wallet limits or a
 * missing player have to be set up before it, because the initialisation reads them then. Currency
 * and capacity signals are gathered by two recorders that the fixture attaches before the level
 * starts, so each test can compare running counts after each action.
 */
#include "game/entities/managers/PlayerMediator.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/entities/currency/PlayerCurrencyStacker.h"
#include "game/entities/units/LeaderEffect.h"
#include "platform/sdk/Haptics.h"
#include "tests/game/entities/PlayerTest.h"

namespace sv {
namespace {

using CT = CurrencyType;

class PlayerMediatorTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The list of played pulses is static, so pulses from an earlier test would be counted
        // here.
        Haptics::ClearPlayed();
        // Each change is copied into the list, so it can be examined after the dispatch has
        // returned.
        modelSignals->OnPlayerCurrencyChanged.AddListener(
            [this](const PlayerCurrencyChangeArgs& args) { changes.push_back(args); });
        modelSignals->OnPlayerCurrencyMaxCapacity.AddListener([this] { ++capacityNotices; });
    }

    // Frames of game time; with the game paused, frames of real time.
    static void Frames(float seconds, float dt = 0.02f) { CurrencyTest::Run(seconds, dt); }
    CurrencyVo& wallet() { return *playerModel->PlayerCurrency(); }
    void Collect(CT type = CT::DOG_TAG_GREY) { wallet().AddCurrency(type, 1, PoseAt({3, 0, 0}), CurrencySource::GROUND); }
    // Control needs both the view's leave and a soldier who is not barred from interacting; either
    // one missing makes this false.
    bool controlled() const { return playerView->allowControl() && !soldier->forceDisableInteraction; }

    std::vector<PlayerCurrencyChangeArgs> changes;
    int capacityNotices = 0;
};

// Starts from a soldier with no health and no AI flags, so the values checked below can only come
// from the level's initialisation.
TEST_F(PlayerMediatorTest, LevelInitialisationReadiesTheSoldier) {
    // A reference into the equipment service: writing to it changes the totals the mediator will
    // read, which is why it happens before StartLevel.
    ActiveStatBoosts& totals = equipment->GetActiveBoosts();
    totals.Health = 50;
    totals.Range = 2;
    totals.Speed = 1;
    totals.Attack = 5;
    totals.AuraRange = 3;
    soldier->unitVo()->unitStatsVo.SetHealth(0);
    soldier->aiFeatures = AIFeaturesVo{};
    StartLevel();

    EXPECT_EQ(playerMediator->playerSolider(), soldier);
    EXPECT_EQ(playerView->playerSoldier(), soldier);
    const UnitStatsVo& stats = soldier->unitVo()->unitStatsVo;
    // The base of 1000 plus the 50 from equipment, and the soldier starts with all of it.
    EXPECT_EQ(stats.maxHealth, 1000 + 50);
    EXPECT_EQ(stats.currentHealth(), 1000 + 50) << "from a dead record too";
    const std::vector<UnitBoost>& boosts = soldier->storedBoosts();
    // Five totals were set but four boosts are stored: the aura range goes into the aura's radius
    // instead, checked below. The order of the list is part of the check.
    ASSERT_EQ(boosts.size(), 4u);
    const TroopBoostType order[] = {TroopBoostType::HEALTH, TroopBoostType::SHOOT_RANGE, TroopBoostType::SPEED,
                                    TroopBoostType::DAMAGE};
    const double values[] = {50, 2, 1, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boosts[i].boostType, order[i]);
        EXPECT_DOUBLE_EQ(boosts[i].boostValue, values[i]);
    }
    EXPECT_FLOAT_EQ(rifle->shootRange, 12.0f + 2.0f);
    EXPECT_FLOAT_EQ(soldier->CurrentBoostRadius(), 6.0f + 3.0f) << "the aura knows the equipment";
    EXPECT_TRUE(soldier->GetComponentInChildren<LeaderEffect>(true)->boosts.has_value());

    auto* stack = soldier->GetComponentInChildren<PlayerCurrencyStacker>(true);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(wallet().baseCurrencyStackerRef.get(), stack);
    EXPECT_EQ(stack->currencyVo(), playerModel->PlayerCurrency());

    const AIFeaturesVo& ai = soldier->aiFeatures;
    EXPECT_TRUE(ai.canMove() && ai.canAttack() && ai.canMoveForCombat());
    EXPECT_TRUE(HasFlag(ai.aiFlags, AIFlags::CAN_ATTACK_WHILE_MOVING));
    EXPECT_FALSE(ai.canAim()) << "leave to aim is the commands' to give";
    EXPECT_TRUE(controlled());
}

// Initialising twice must undo or replace what the first pass did. Adding the range again would
// give 12 + 2 + 2 = 16, and a second set of listeners would signal each collected tag and each hit
// twice.
TEST_F(PlayerMediatorTest, ASecondInitialisationReplacesTheFirstAndRemovalUnboostsTheWeapons) {
    equipment->GetActiveBoosts().Range = 2;
    StartLevel();
    StartLevel();
    EXPECT_FLOAT_EQ(rifle->shootRange, 14.0f) << "boosted once";
    Frames(0.2f);
    Collect();
    EXPECT_EQ(changes.size(), 1u) << "one wallet subscription";
    std::vector<std::int32_t> damage;
    gameplaySignals->OnPlayerTakeDamage.AddListener([&](std::int32_t health) { damage.push_back(health); });
    soldier->TakeDamage(10);
    // 1000 - 10 = 990, and a single entry shows that only one damage listener is attached.
    EXPECT_EQ(damage, std::vector<std::int32_t>{990});

    // The weapon rows are shared by every rifle: the level's end takes the boost back.
    RemovePlayerMediator();
    EXPECT_FLOAT_EQ(rifle->shootRange, 12.0f);
    // The wallet and the soldier still work after the removal, but nothing passes their changes
    // on, so both counts stay at one.
    Collect();
    soldier->TakeDamage(10);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(damage.size(), 1u);
}

// Signals and pulses are counted apart: each wallet change is signalled, while a pulse is skipped
// if the last one was less than a tenth of a second ago.
TEST_F(PlayerMediatorTest, WalletChangesAreSignalledOncePerTagWithOnePulsePerTenthOfASecond) {
    StartLevel();
    Frames(0.2f);
    Collect();
    Frames(0.04f);
    Collect(CT::DOG_TAG_YELLOW);
    ASSERT_EQ(changes.size(), 2u);
    // The second tag came about 0.04 s after the first, so it was signalled without a pulse of its
    // own.
    EXPECT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(Haptics::played()[0].preset, Haptics::PresetType::MediumImpact);
    EXPECT_EQ(changes[1].currencyType, CT::DOG_TAG_YELLOW);
    // The amount is that of the changed type alone: a grey tag is held too, yet this is 1 and not
    // 2.
    EXPECT_EQ(changes[1].newAmount, 1);
    EXPECT_EQ(changes[1].currencySource, CurrencySource::GROUND);
    EXPECT_FALSE(changes[1].isSpend);

    // Together with the 0.04 s above this makes about 0.16 s since the first pulse, so the spend
    // may pulse again.
    Frames(0.12f);
    wallet().SpendCurrency(CT::DOG_TAG_GREY, 1, CurrencySource::UPGRADE_BUILDING);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_TRUE(changes[2].isSpend);
    EXPECT_EQ(changes[2].newAmount, 0);
    EXPECT_EQ(Haptics::played().size(), 2u);
}

// With room for two, the wallet goes 1, 2, 1, 2 and then takes ammo while already full. The notice
// comes on the second, fourth and fifth step: it follows each add that ends full, not just the
// moment of filling up. Tags of different types share the one limit.
TEST_F(PlayerMediatorTest, EveryAddThatLeavesTheWalletFullIsSignalledNoSpendIs) {
    wallet().hasCapacity = true;
    wallet().totalCapacity = 2;
    StartLevel();
    // The expected notices are a running total, so a step that must stay silent repeats the number
    // before it.
    struct Step {
        std::function<void()> act;
        int notices;
    };
    const Step steps[] = {
        {[&] { Collect(); }, 0},
        {[&] { Collect(CT::DOG_TAG_YELLOW); }, 1},
        {[&] { wallet().SpendCurrency(CT::DOG_TAG_GREY, 1, CurrencySource::UPGRADE_BUILDING); }, 1},
        {[&] { Collect(); }, 2},
        {[&] { Collect(CT::AMMO); }, 3},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        EXPECT_EQ(capacityNotices, steps[i].notices) << "step " << i;
    }
}

TEST_F(PlayerMediatorTest, ControlComesBackTwoPointTwoRealSecondsAfterAPanWhateverWasAskedMeanwhile) {
    StartLevel();
    cameraSignals->OnPanInOutStarted.Dispatch();
    EXPECT_FALSE(controlled());
    // Neither an explicit grant nor the switch back to the player's camera may end the wait early.
    gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    cameraSignals->SwitchToPlayerCamera.Dispatch();
    EXPECT_FALSE(controlled()) << "not during the pan";

    cameraSignals->OnPanInOutFinished.Dispatch();
    // With game time stopped, only a delay counted in real time can run out.
    Time::SetTimeScale(0.0f);
    Frames(1.0f);
    gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    EXPECT_FALSE(controlled());
    Frames(1.0f);
    gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    // 1.0 + 1.0 + 0.18 = 2.18 s since the pan finished, just short of 2.2; the next 0.04 s takes
    // it to 2.22. Neither the grant nor the refusal on the way restarts or cancels the wait.
    Frames(0.18f);
    EXPECT_FALSE(controlled());
    Frames(0.04f);
    EXPECT_TRUE(controlled()) << "2.2 s of real time, paused, after a refusal";
    EXPECT_FALSE(playerView->isCameraPan());
    // The time scale is static state, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(PlayerMediatorTest, TheLevelsEndAndACloseUpTakeControlThePlayerCameraGivesItBack) {
    StartLevel();
    // With a key queued, the check below shows that capturing the last flag clears the tutorials.
    tutorials->AddTutorialKeyToQueue(TutorialType::SHOW_FLAG);
    gameplaySignals->OnLastEnemyFlagCaptured.Dispatch();
    EXPECT_FALSE(controlled());
    EXPECT_FALSE(tutorials->IsTutorialsActive());
    cameraSignals->SwitchToPlayerCamera.Dispatch();
    EXPECT_TRUE(controlled());
    cameraSignals->PanCloseToObject.Dispatch(Ref<Transform>(soldier->transform()));
    EXPECT_FALSE(controlled());
    // After a close-up a plain grant is enough at once; the delay belongs to the pan in and out.
    gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    EXPECT_TRUE(controlled());
}

TEST_F(PlayerMediatorTest, DeathAndHealthAreReportedAndLeavingForTheLobbyClearsTheBoosts) {
    equipment->GetActiveBoosts().Range = 2;
    StartLevel();
    std::vector<std::shared_ptr<UnitVo>> deaths;
    gameplaySignals->OnPlayerDied.AddListener([&](const std::shared_ptr<UnitVo>& unit) { deaths.push_back(unit); });
    soldier->TakeDamage(5000);
    // Death is reported from a later frame and not from inside TakeDamage, so some frames have to
    // pass first.
    Frames(0.1f);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], soldier->unitVo());

    // Leaving for the lobby must take the range back from 14 to 12 while the mediator is still
    // registered.
    uiSignals->OnExitToLobby.Dispatch();
    EXPECT_TRUE(soldier->storedBoosts().empty());
    EXPECT_FLOAT_EQ(rifle->shootRange, 12.0f);
}

// The unit is taken out of the model and also loses its player flag, so the initialisation has no
// player to find.
TEST_F(PlayerMediatorTest, WithoutAPlayerNothingIsSetUp) {
    unitModel->RemoveUnit(soldier->unitVo());
    soldier->unitVo()->unitStatsVo.isControlledByPlayer = false;
    StartLevel();
    EXPECT_EQ(playerMediator->playerSolider(), nullptr);
    EXPECT_EQ(playerView->playerSoldier(), nullptr);
    EXPECT_FALSE(wallet().baseCurrencyStackerRef);
    // There is nothing to compare here: input and removal just have to get through without a
    // soldier.
    inputSignals->OnJoystickAxis.Dispatch(std::make_shared<Vector2>(0.0f, 1.0f));
    RemovePlayerMediator();
}

}  // namespace
}  // namespace sv
