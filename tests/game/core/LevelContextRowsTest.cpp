/*
 * Holds the expected command table of the level context and checks the real one against it: which
 * signal starts which commands, in what order, and whether they run as a sequence. Each test gets
 * a fresh recording context, whose recorder lists the bound signals and notes the name of every
 * command that runs. The tests walk the table, send each signal with default arguments and compare
 * the recorded names with the row. The recorder can also make a chosen command retain or fail,
 * which shows how sequences differ from the other rows. A change to the context's rows must be
 * mirrored in the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/core/LevelContextTestSupport.h"

namespace sv::test {
namespace {

using Act = CommandRecord::Act;

// One expected row. The signal and send members are filled together by the ON macro, which expands
// to two lambdas separated by a comma, so a table entry shows four items for five fields.
struct RowCase {
    // Counts from 1 and must match the position in the table, which the first test checks; it also
    // names the row in failure messages.
    int number;
    // A function of the context and not a reference to a signal, because the table is static while
    // every test makes its own context. The lambdas capture nothing, so they convert to plain
    // function pointers.
    SignalBase& (*signal)(LevelContext&);
    // Needed beside signal because signals take different arguments: the lambda still knows the
    // exact signal type, which is lost once it is returned as a SignalBase.
    void (*send)(LevelContext&);
    // True when each command must wait for the one before it to finish.
    bool sequence;
    // Bare names in running order, without a namespace. A name can be listed in several rows, as
    // SaveGameCommand is in rows 1, 6 and 28.
    Trace commands;
};

// The signal `group->name` of the context, and a way to send it.
#define ON(group, name)                                                     \
    [](LevelContext& c) -> SignalBase& { return c.group->name; },           \
        [](LevelContext& c) { SendDefaults(c.group->name); }

constexpr bool SEQ = true;
constexpr bool ANY = false;  // default, and the two parallel rows that behave as default

// The order of commands inside a row is part of the expectation, and near-twins differ on purpose
// in the table: row 22 saves the game before it clears the level and loads again, while row 76
// runs the same steps without the save. Row 23 saves and clears, but does not load.
const std::vector<RowCase>& Rows() {
    // Built once on the first call and then shared by all tests. It holds names and function
    // pointers but nothing of a context, so it stays valid when a test's context goes away.
    static const std::vector<RowCase> rows = {
        {1, ON(_levelSignals, SaveLevel), ANY, {"SaveGameCommand"}},
        {2, ON(_mountSignals, AttachCurrentPlayerMount), ANY, {"AttachPlayerCurrentMountCommand"}},
        {3, ON(_mountSignals, DetachCurrentPlayerMount), ANY, {"DetachPlayerCurrentMountCommand"}},
        {4, ON(_mountSignals, OnPlayerInsideMechSpawnZone), ANY, {"AttachMechMountToPlayerCommand"}},
        {5, ON(_mountSignals, OnPlayerOutsideMechSpawnZone), ANY,
         {"DetachPlayerCurrentMountCommand"}},
        {6, ON(_gameplaySignals, StartCombat), SEQ, {"SaveGameCommand", "StartCombatCommand"}},
        {7, ON(_gameplaySignals, OnNewBuildingUnlocked), SEQ, {"PanToNewUnlockedBuilding"}},
        {8, ON(_gameplaySignals, OnNewBuildingUnlockedNoRankUp), SEQ,
         {"PanToNewUnlockedBuildingNoRankUpCommand"}},
        {9, ON(_gameplaySignals, OnCombatStarted), ANY,
         {"CombatStartedCommand", "ShowAirSupportRewardedScreenCommand", "CombatStartedLog"}},
        {10, ON(_gameplaySignals, OnRankUpgraded), ANY,
         {"UpgradeSoldierStackBasedOnPlayerRankCommand", "UpdateRankAreaVisualsCommand",
          "SyncStorageLevelWithPlayerRankCommand", "UpdateExchangeBuildingVisibilityCommand",
          "SetFlagRequiredRankCommand", "CaptureFlagTutorialCommand"}},
        {11, ON(_mountSignals, OnMountKilled), ANY,
         {"MountKilledCommand", "PlaneMountKilledCommand", "ParachutePlayerBackToBaseCommand"}},
        {12, ON(_mountSignals, OnMechAttachToPlayer), ANY, {"AllowPlayerCombatOnMechCommand"}},
        {13, ON(_gameplaySignals, PlayRankUpgradedAnimation), ANY,
         {"PlayRankUpgradeAnimationsCommand"}},
        {14, ON(_gameplaySignals, OnPlayerDied), ANY, {"PlayerDiedCommand"}},
        {15, ON(_gameplaySignals, OnCombatDone), ANY,
         {"CombatFinishedCommand", "IdleStartCommand", "SetEnemyIdleStateCommand",
          "AllowPlayerCombatOnMechCommand", "ShowInterstitialCommand"}},
        {16, ON(_modelSignals, OnHqBuildingLevelUpdated), ANY,
         {"SyncPlayerRankWithRankAreaCommand", "UpdateBuildingVisibilityCommand",
          "UpdateBuildingVisualsForUnlockLevelCommand", "UpgradeTankStackerCommand",
          "ChangePlayerWeaponUsingAmmoBuildingCommand", "SpawnLifeSaverUnitsCommand",
          "UpdateBuildingUpgradeSlotVisibilityCommand", "EnableMountCommand",
          "UpdatePlayerMountCommand", "OverrideNukeBuildingLevelCommand",
          "OverrideAirportBuildingLevelCommand", "UpdateStatueBuildingAvailabilityCommand",
          "ShowAmmoUpgradeTutorialCommand", "UpdateStackedUnitsSoldiersWeaponCommand"}},
        {17, ON(_levelSignals, InitializeCurrentLevel), SEQ,
         {"SROptionsModelRegisterCommand<SRLevelDebuggerModel>",
          "SetCurrentLevelToLoadLevelCommand", "UnloadLevelSceneCommand", "LoadLevelSceneCommand",
          "InitializeLevelCommand", "ApplyGroundProgressRectangleColorToAllBuildingsCommand"}},
        {18, ON(_gameplaySignals, SpawnerBuildingSpawn), ANY,
         {"SpawnUnitFromSpawnerBuildingCommand"}},
        {19, ON(_gameplaySignals, OnSpawnerBuildingUnitSpawned), SEQ,
         {"AddUnitToCorrectStackCommand", "MoveUnitToAmmoBuildingCommand",
          "MoveUnitToCorrectStackPositionCommand"}},
        {20, ON(_levelSignals, LevelStart), SEQ,
         {"TarnLevelStartLog", "SectionStartLog", "LevelStartCommand", "IdleStartCommand",
          "StartGameCommand", "SetEnemyIdleStateCommand", "ClearAnyMountIfPresentCommand",
          "SetPlayerPositionOnHqCommand", "UpdateAllHqBuildingCommand",
          "ChangePlayerWeaponUsingAmmoBuildingCommand", "SetFlagRequiredRankCommand",
          "TeleportStackedUnitsToCorrectPositionsCommand",
          "TeleportWoundedSoldiersToCorrectPositionCommand", "SetLevelNameForChargeAreaCommand",
          "ClearUnnecessaryCommand", "ShowCaptureEnemyFlagHintCommand",
          "SetNukeBuildingRemainingTimeToZeroCommand", "SetPlaneBuildingRemainingRepairTimeToZero",
          "CheckIAPConsumableBuildingsCommand"}},
        {21, ON(_levelSignals, StartHandlers), ANY,
         {"HandleDogTagInteractableCommand",
          "HandleHealInteractableCommand",
          "HandleNukeTriggerAreaInteractableCommand",
          "HandleUpgradeSlotInteractableCommand",
          "HandleDispenserInteractableCommand",
          "HandleEnemyFlagInteractableCommand",
          "HandleChargeAreaInteractableCommand",
          "HandleAmmoProducerInteractableCommand",
          "HandleStorageBoxWithdrawInteractableCommand",
          "HandleStorageBoxDepositInteractableCommand",
          "HandleMedicTentGetSoldiersInteractableCommand",
          "HandleDropBoxInteractableCommand",
          "HandleDropBoxInteractableCommand_B",
          "HandleMountPurchaseInteractableCommand",
          "HandleAirportPlaneInteractableCommand",
          "HandleExchangeInteractableCommand",
          "HandleDropPodInteractableCommand",
          "HandleMinigunMountInteractableCommand",
          "HandleStarterPackPromoterCommand",
          "SpawnerBuildingsUpdaterCommand",
          "ChargeAreaUpdaterCommand",
          "MortarBuildingUpdaterCommand",
          "LifeSaverUpdaterCommand",
          "DropBoxUpdaterCommand",
          "ManageDeadUnitsUpdaterCommand",
          "MoveAllUnitsToCorrectStackPositionCommand",
          "UpdateRankAreaVisualsCommand",
          "CurrencySaverUpdaterCommand",
          "MountSpawnerUpdaterCommand",
          "DropPodSpawnerUpdaterCommand",
          "DropPodLifeTimeUpdaterCommand",
          "MountBuildingUpdaterCommand",
          "FriendlyHelicopterUpdaterCommand",
          "AirportBuildingUpdaterCommand",
          "PlaneMountRtbUpdaterCommand",
          "MechSpawnerUpdaterCommand",
          "StackedUnitsReAlignerUpdaterCommand",
          "HealthRewardedUpdaterCommand",
          "UpdateRankAreaHintsUpdaterCommand",
          "CurrencyChangeLogger",
          "InteractionLogger",
          "EnemyDeadNonCombatLogger",
          "StarterPackPromoterUpdater",
          "BossUnitCurrencySpawner",
          "BossUpdater",
          "HandleInterDropInteractableCommand"}},
        {22, ON(_levelSignals, SwitchLevelContext), SEQ,
         {"SaveGameCommand", "DisableAllManagersCommand", "ClearUICommand",
          "SROptionsUnRegisterModelCommand<SRLevelDebuggerModel>",
          "DetachPlayerCurrentMountCommand", "ClearPoolCommand", "LoadGameFromEntry"}},
        {23, ON(_uiSignals, OnExitToLobby), SEQ,
         {"SaveGameCommand", "DisableAllManagersCommand", "ClearUICommand",
          "SROptionsUnRegisterModelCommand<SRLevelDebuggerModel>",
          "DetachPlayerCurrentMountCommand", "ClearPoolCommand"}},
        {24, ON(_levelSignals, LevelSuccess), SEQ,
         {"DisableAllManagersCommand", "ClearUICommand",
          "SROptionsUnRegisterModelCommand<SRLevelDebuggerModel>",
          "DetachPlayerCurrentMountCommand", "ClearRunTimeDataModelsCommand",
          "ResetHqBuildingsCommand", "ResetHqBuildingsCustomOverrideCommand",
          "LevelSuccessCommand"}},
        {25, ON(_levelSignals, OnSectionComplete), SEQ,
         {"ShowRateUsScreenCommand", "SectionCompleteLog", "HideCaptureEnemyFlagHintCommand",
          "SectionCompletedCommand"}},
        {26, ON(_levelSignals, OnNewSectionLoaded), ANY, {"BossUpdater", "BossUnitCurrencySpawner"}},
        {27, ON(_gameplaySignals, OnHqTransferAnimEnded), ANY, {"SectionStartLog"}},
        {28, ON(_gameplaySignals, OnAllEnemyUnitsAreDead), ANY,
         {"ClearClusterMarkersCommand", "DispatchRankTutorialCommand",
          "ShowCaptureEnemyFlagHintCommand", "SaveGameCommand"}},
        {29, ON(_tutorialSignals, ShowFirstTentTutorial), ANY, {"ShowFirstTentTutorialCommand"}},
        {30, ON(_tutorialSignals, UseNukeTutorial), ANY, {"UseNukeBuildingTutorialCommand"}},
        {31, ON(_tutorialSignals, UseAirportTutorial), ANY, {"UseAirportBuildingTutorialCommand"}},
        {32, ON(_tutorialSignals, ShowCaptureFlagTutorial), ANY, {"ShowFlagTutorialCommand"}},
        {33, ON(_tutorialSignals, ShowRankAreaTutorial), ANY,
         {"ShowRankUpgradeAreaOnGameEndTutorialCommand"}},
        {34, ON(_gameplaySignals, RewardedRepairRearmPlane), ANY,
         {"RewardedRepairRearmPlaneCommand"}},
        {35, ON(_gameplaySignals, RewardedRearmNuke), ANY, {"RewardedRearmNukeCommand"}},
        {36, ON(_gameplaySignals, RewardedMagnet), ANY, {"RewardedMagnetCommand"}},
        {37, ON(_gameplaySignals, RewardedDropPod), ANY, {"RewardedDropPodCommand"}},
        {38, ON(_gameplaySignals, RewardedDropBoxOpen), ANY, {"RewardedDropBoxOpenCommand"}},
        {39, ON(_gameplaySignals, OnRewardedHealthClick), ANY, {"RewardedHealthCommand"}},
        {40, ON(_gameplaySignals, RewardedDropBox), ANY, {"RewardedDropBoxCommand"}},
        {41, ON(_gameplaySignals, RewardedAirsupport), ANY, {"RewardedAirSupportCommand"}},
        {42, ON(_gameplaySignals, OnMinigunEnemyDied), ANY, {"SpawnMinigunMountCommand"}},
        {43, ON(_gameplaySignals, OnNukeUIReadyClick), ANY, {"InstantFireNukeCommand"}},
        {44, ON(_gameplaySignals, OnPlaneUIReadyClick), ANY, {"TeleportPlayerToAirportCommand"}},
        {45, ON(_gameplaySignals, OnRewardedDropPodComplete), ANY, {"ClearDropPodCommand"}},
        {46, ON(_gameplaySignals, IndicateLocation), ANY, {"IndicateLocationCommand"}},
        {47, ON(_gameplaySignals, DisableBuildingInteraction), ANY,
         {"DisableBuildingInteractionCommand"}},
        {48, ON(_gameplaySignals, OnCombatFinishStatistics), ANY, {"CombatStatisticsLog"}},
        {49, ON(_gameplaySignals, OnShopClick), ANY, {"ShowShopScreenCommand"}},
        {50, ON(_gameplaySignals, OnLastEnemyFlagCaptured), ANY, {"ShowSuccessScreenCommand"}},
        {51, ON(_mountSignals, OnMountPurchased), ANY, {"MountPurchaseLog"}},
        {52, ON(_mountSignals, OnMinigunMountKilled), ANY, {"HideMinigunAmmoScreenCommand"}},
        {53, ON(_mountSignals, OnMinigunAttachToPlayer), ANY, {"ShowMinigunAmmoScreenCommand"}},
        {54, ON(_modelSignals, OnGameStatusChanged), ANY, {"SetFriendlyLayerCollisionCommand"}},
        {55, ON(_globalSignals, OnApplicationFocus), ANY, {"SaveGameCommand"}},
        {56, ON(_uiSignals, RateUs), ANY, {"RateUsCommand"}},
        {57, ON(_iapSignals, UpdatedPurchases), ANY, {"CheckIfBannerShouldBeHiddenCommand"}},
        {58, ON(_iapSignals, RestorePurchasesOnIos), ANY, {"CheckIfBannerShouldBeHiddenCommand"}},
        {59, ON(_iapSignals, OnFreeNukePurchased), ANY,
         {"OverrideNukeBuildingLevelAfterPurchaseCommand",
          "SetNukeBuildingRemainingTimeToZeroCommand"}},
        {60, ON(_iapSignals, OnFreePlanePurchased), ANY,
         {"OverrideAirportBuildingLevelAfterPurchaseCommand",
          "SetPlaneBuildingRemainingRepairTimeToZero"}},
        {61, ON(_iapSignals, PurchaseStarterPack), ANY, {"PurchaseStarterPack_Command"}},
        {62, ON(_iapSignals, PurchaseNoAdsPack), ANY, {"PurchaseNoAdsPackCommand"}},
        {63, ON(_iapSignals, PurchaseExtraTag), ANY, {"PurchaseExtraTagCommand"}},
        {64, ON(_iapSignals, PurchaseNuke), ANY, {"PurchaseNukeCommand"}},
        {65, ON(_iapSignals, PurchasePlane), ANY, {"PurchasePlaneCommand"}},
        {66, ON(_iapSignals, PurchaseVideoCoupons), ANY, {"PurchaseVideoCouponsCommand"}},
        {67, ON(_iapSignals, PurchaseVideoCouponsV3), ANY, {"PurchaseVideoCouponsV3Command"}},
        {68, ON(_iapSignals, PurchaseStorageBoost), ANY, {"PurchaseStorageBoostCommand"}},
        {69, ON(_debuggerSignals, OnSwitchLevelClick), ANY, {"DebugSwitchLevelCommand"}},
        {70, ON(_debuggerSignals, OnSpawnAirSupportClick), ANY, {"SpawnAirSupportCommand"}},
        {71, ON(_debuggerSignals, OnAttachMechMountClick), ANY, {"AttachMechMountToPlayerCommand"}},
        {72, ON(_debuggerSignals, OnClearAnyMountClick), ANY, {"DetachPlayerCurrentMountCommand"}},
        {73, ON(_gameplaySignals, OnBuildingUpgraded), ANY, {"TempHqZoneUpgradedCommand"}},
        {74, ON(_gameplaySignals, SpawnAdDropBox), ANY, {"ShowInterstitialOnTime"}},
        {75, ON(_levelSignals, LevelFail), ANY, {"LevelFailCommand"}},
        {76, ON(_levelSignals, LoadGameFromEntry), SEQ,
         {"DisableAllManagersCommand", "ClearUICommand",
          "SROptionsUnRegisterModelCommand<SRLevelDebuggerModel>",
          "DetachPlayerCurrentMountCommand", "ClearPoolCommand", "LoadGameFromEntry"}},
    };
    return rows;
}

#undef ON

// Gives each test a started context of its own, so that commands recorded or bindings touched in
// one test cannot show up in another.
class LevelContextRowsTest : public LevelTest {
protected:
    void SetUp() override {
        // The base fixture has to be ready first, since the next line already creates a game
        // object and a context on it.
        LevelTest::SetUp();
        context = MVCContext::Create<RecordingLevelContext>(GameObject::Create("LevelRoot"));
        // Called by hand because the context is made directly here and not by a scene's root. The
        // rows are read just after this point.
        context->Start();
    }

    std::shared_ptr<RecordingLevelContext> context;
};

TEST_F(LevelContextRowsTest, TheRowsAreMadeInTheirNumberedOrder) {
    // The signals in the order in which the context bound them, as addresses. This covers the
    // order between rows, which sending the signals one at a time could not reveal.
    const auto triggers = context->recorder().Triggers();
    // Fatal, because the loop below uses one index for both lists and would read past the end of
    // the shorter one.
    ASSERT_EQ(triggers.size(), Rows().size());
    // Fixes the total, so that dropping a row from the context and the table together is still
    // noticed.
    ASSERT_EQ(Rows().size(), 76u);
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const RowCase& row = Rows()[i];
        // Index 0 must carry number 1, index 75 number 76. A row inserted without renumbering the
        // rest fails here.
        EXPECT_EQ(row.number, static_cast<int>(i) + 1);
        // Compares addresses: the lambda returns the context's own signal by reference, so a match
        // means the very same signal and not merely one of the same type.
        EXPECT_EQ(triggers[i], &row.signal(*context)) << "row " << row.number;
    }
}

TEST_F(LevelContextRowsTest, EachSignalRunsItsCommandsInOrder) {
    // A reference, not a copy: the commands write into the recorder's record, and the checks below
    // must see what they add.
    CommandRecord& record = context->recorder().record;
    for (const RowCase& row : Rows()) {
        SCOPED_TRACE("row " + std::to_string(row.number));
        // Empties the record before each row; otherwise the commands of earlier rows would be
        // counted with this one. Without arguments it leaves every command to finish normally.
        record.Reset();
        row.send(*context);
        // Read right after the send, with no frame in between, so all commands of the row must
        // have been started within the dispatch. Equality covers order, omissions and extra
        // commands alike.
        EXPECT_EQ(record.ran, row.commands);
        // The names alone cannot tell the kinds apart, because commands that finish at once give
        // the same order in a sequence and in a default row. The flag is therefore read from the
        // binding.
        EXPECT_EQ(context->commandBinder->GetBinding(row.signal(*context))->isSequence(),
                  row.sequence);
    }
}

// A retained first command holds back the rest of a sequence until it releases; a failing
// one ends the row. Default and parallel rows run every command either way.
TEST_F(LevelContextRowsTest, OnlySequenceRowsWaitForTheirFirstCommand) {
    CommandRecord& record = context->recorder().record;
    for (const RowCase& row : Rows()) {
        // With a single command there is nothing to hold back, so such rows could not show a
        // difference. Rows 7 and 8 are sequences of one command and are covered by the flag check
        // of the previous test.
        if (row.commands.size() < 2) {
            continue;
        }
        SCOPED_TRACE("row " + std::to_string(row.number));
        // What a blocked sequence should have recorded: for row 6 that is "SaveGameCommand" alone,
        // with "StartCombatCommand" still waiting.
        const Trace onlyFirst{row.commands.front()};

        // Clears the record and names the one command that is to retain itself when it runs; the
        // others in the row finish as usual.
        record.Reset(row.commands.front(), Act::Retain);
        row.send(*context);
        // Row 6 stops after its first command, while row 26, which is no sequence, has run both
        // "BossUpdater" and "BossUnitCurrencySpawner" although the first is still held.
        EXPECT_EQ(record.ran, row.sequence ? onlyFirst : row.commands);
        // Exactly one command may be held. This also relies on the first name occurring once in
        // its row, since a second occurrence would be retained too.
        ASSERT_EQ(record.held.size(), 1u);
        // Taken by value, so the command remains usable whatever its release does to the list of
        // held ones.
        const auto held = record.held.front();
        held->Release();
        // Both kinds end with the full row: in row 17 the release starts the five commands after
        // the first, while in a default row it must add nothing, as everything has already run.
        EXPECT_EQ(record.ran, row.commands) << "the release lets the sequence go on";

        // Starts over with an empty record and the same command, which now fails instead of
        // waiting. There is no release this time, so a sequence has no way to go on.
        record.Reset(row.commands.front(), Act::Fail);
        row.send(*context);
        // The expectation matches the one for a held command, but here it is final: row 6 never
        // reaches "StartCombatCommand", while the six commands of row 10 run in spite of the
        // failure of the first.
        EXPECT_EQ(record.ran, row.sequence ? onlyFirst : row.commands);
    }
}

}  // namespace
}  // namespace sv::test
