/*
 * Wires up a level: it binds the signals and models, then maps each signal to the commands that
 * answer it. mapBindings() has to run first, since it fills the signal members that Launch() uses.
 * Launch() then starts play by dispatching InitializeCurrentLevel, whose chain loads and builds
 * the level scene. From there on control passes from signal to signal through the rows, until one
 * of the leave chains takes the level down. Failures of the build come back through a report
 * shared by injection.
 */
#include "game/core/level/LevelContext.h"

#include <exception>

#include "game/core/debug/SRLevelDebuggerModel.h"
#include "game/core/debug/SROptionsModelRegisterCommand.h"
#include "game/core/debug/SROptionsUnRegisterModelCommand.h"
#include "game/core/scenes/LoadNextContextCommand.h"
#include "game/data/models/BossRewardedModel.h"
#include "game/data/models/BuildingUnlockHistoryModel.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/HqPriceConfigModel.h"
#include "game/data/models/HqUnlockConfigModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PrefabModel.h"
#include "game/data/models/RankDataModel.h"
#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/RuntimeUpgradeModel.h"
#include "game/data/models/TutorialModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/data/utils/TempFlags.h"
#include "game/entities/managers/BuildingManagerMediator.h"
#include "game/entities/managers/BuildingManagerView.h"
#include "game/entities/managers/CameraManagerMediator.h"
#include "game/entities/managers/CameraManagerView.h"
#include "game/entities/managers/CurrencyVisualManagerMediator.h"
#include "game/entities/managers/CurrencyVisualManagerView.h"
#include "game/entities/managers/EnemyClusterManagerMediator.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/HqBuildingManagerMediator.h"
#include "game/entities/managers/HqBuildingManagerView.h"
#include "game/entities/managers/PlayerMediator.h"
#include "game/entities/managers/PlayerView.h"
#include "game/entities/managers/ProjectileManagerMediator.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/managers/SoundManagerMediator.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/entities/managers/UnitManagerMediator.h"
#include "game/entities/managers/UnitManagerView.h"
#include "game/gameplay/buildings/AddUnitToCorrectStackCommand.h"
#include "game/gameplay/buildings/AirportBuildingUpdaterCommand.h"
#include "game/gameplay/buildings/ApplyGroundProgressRectangleColorToAllBuildingsCommand.h"
#include "game/gameplay/buildings/ChangePlayerWeaponUsingAmmoBuildingCommand.h"
#include "game/gameplay/buildings/ChargeAreaUpdaterCommand.h"
#include "game/gameplay/buildings/CheckIAPConsumableBuildingsCommand.h"
#include "game/gameplay/buildings/InstantFireNukeCommand.h"
#include "game/gameplay/buildings/MortarBuildingUpdaterCommand.h"
#include "game/gameplay/buildings/MoveAllUnitsToCorrectStackPositionCommand.h"
#include "game/gameplay/buildings/MoveUnitToAmmoBuildingCommand.h"
#include "game/gameplay/buildings/MoveUnitToCorrectStackPositionCommand.h"
#include "game/gameplay/buildings/OverrideAirportBuildingLevelAfterPurchaseCommand.h"
#include "game/gameplay/buildings/OverrideAirportBuildingLevelCommand.h"
#include "game/gameplay/buildings/OverrideNukeBuildingLevelAfterPurchaseCommand.h"
#include "game/gameplay/buildings/OverrideNukeBuildingLevelCommand.h"
#include "game/gameplay/buildings/PanToNewUnlockedBuilding.h"
#include "game/gameplay/buildings/PanToNewUnlockedBuildingNoRankUpCommand.h"
#include "game/gameplay/buildings/PlayRankUpgradeAnimationsCommand.h"
#include "game/gameplay/buildings/SetFlagRequiredRankCommand.h"
#include "game/gameplay/buildings/SetLevelNameForChargeAreaCommand.h"
#include "game/gameplay/buildings/SetNukeBuildingRemainingTimeToZeroCommand.h"
#include "game/gameplay/buildings/SpawnAirSupportCommand.h"
#include "game/gameplay/buildings/SpawnUnitFromSpawnerBuildingCommand.h"
#include "game/gameplay/buildings/SpawnerBuildingsUpdaterCommand.h"
#include "game/gameplay/buildings/SyncPlayerRankWithRankAreaCommand.h"
#include "game/gameplay/buildings/SyncStorageLevelWithPlayerRankCommand.h"
#include "game/gameplay/buildings/UpdateAllHqBuildingCommand.h"
#include "game/gameplay/buildings/UpdateBuildingUpgradeSlotVisibilityCommand.h"
#include "game/gameplay/buildings/UpdateBuildingVisibilityCommand.h"
#include "game/gameplay/buildings/UpdateBuildingVisualsForUnlockLevelCommand.h"
#include "game/gameplay/buildings/UpdateExchangeBuildingVisibilityCommand.h"
#include "game/gameplay/buildings/UpdateRankAreaHintsUpdaterCommand.h"
#include "game/gameplay/buildings/UpdateRankAreaVisualsCommand.h"
#include "game/gameplay/buildings/UpdateStatueBuildingAvailabilityCommand.h"
#include "game/gameplay/buildings/UpgradeSoldierStackBasedOnPlayerRankCommand.h"
#include "game/gameplay/buildings/UpgradeTankStackerCommand.h"
#include "game/gameplay/combat/AllowPlayerCombatOnMechCommand.h"
#include "game/gameplay/combat/BossUnitCurrencySpawner.h"
#include "game/gameplay/combat/BossUpdater.h"
#include "game/gameplay/combat/ClearClusterMarkersCommand.h"
#include "game/gameplay/combat/CombatFinishedCommand.h"
#include "game/gameplay/combat/CombatStartedCommand.h"
#include "game/gameplay/combat/LifeSaverUpdaterCommand.h"
#include "game/gameplay/combat/ManageDeadUnitsUpdaterCommand.h"
#include "game/gameplay/combat/ParachutePlayerBackToBaseCommand.h"
#include "game/gameplay/combat/PlayerDiedCommand.h"
#include "game/gameplay/combat/SetEnemyIdleStateCommand.h"
#include "game/gameplay/combat/SetFriendlyLayerCollisionCommand.h"
#include "game/gameplay/combat/SpawnLifeSaverUnitsCommand.h"
#include "game/gameplay/combat/StackedUnitsReAlignerUpdaterCommand.h"
#include "game/gameplay/combat/StartCombatCommand.h"
#include "game/gameplay/combat/TeleportWoundedSoldiersToCorrectPositionCommand.h"
#include "game/gameplay/combat/UpdateStackedUnitsSoldiersWeaponCommand.h"
#include "game/gameplay/level/ClearPoolCommand.h"
#include "game/gameplay/level/ClearRunTimeDataModelsCommand.h"
#include "game/gameplay/level/ClearUICommand.h"
#include "game/gameplay/level/ClearUnnecessaryCommand.h"
#include "game/gameplay/level/DebugSwitchLevelCommand.h"
#include "game/gameplay/level/DisableAllManagersCommand.h"
#include "game/gameplay/level/IdleStartCommand.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/gameplay/level/LevelFailCommand.h"
#include "game/gameplay/level/LevelOutcome.h"
#include "game/gameplay/level/LevelStartCommand.h"
#include "game/gameplay/level/LevelSuccessCommand.h"
#include "game/gameplay/level/LoadLevelSceneCommand.h"
#include "game/gameplay/level/ResetHqBuildingsCommand.h"
#include "game/gameplay/level/ResetHqBuildingsCustomOverrideCommand.h"
#include "game/gameplay/level/SaveGameCommand.h"
#include "game/gameplay/level/SectionCompletedCommand.h"
#include "game/gameplay/level/SetCurrentLevelToLoadLevelCommand.h"
#include "game/gameplay/level/SetPlayerPositionOnHqCommand.h"
#include "game/gameplay/level/ShowShopScreenCommand.h"
#include "game/gameplay/level/ShowSuccessScreenCommand.h"
#include "game/gameplay/level/StartGameCommand.h"
#include "game/gameplay/level/TeleportStackedUnitsToCorrectPositionsCommand.h"
#include "game/gameplay/level/UnloadLevelSceneCommand.h"
#include "game/gameplay/mounts/AttachMechMountToPlayerCommand.h"
#include "game/gameplay/mounts/AttachPlayerCurrentMountCommand.h"
#include "game/gameplay/mounts/ClearAnyMountIfPresentCommand.h"
#include "game/gameplay/mounts/DetachPlayerCurrentMountCommand.h"
#include "game/gameplay/mounts/EnableMountCommand.h"
#include "game/gameplay/mounts/FriendlyHelicopterUpdaterCommand.h"
#include "game/gameplay/mounts/HideMinigunAmmoScreenCommand.h"
#include "game/gameplay/mounts/MechSpawnerUpdaterCommand.h"
#include "game/gameplay/mounts/MountBuildingUpdaterCommand.h"
#include "game/gameplay/mounts/MountKilledCommand.h"
#include "game/gameplay/mounts/MountSpawnerUpdaterCommand.h"
#include "game/gameplay/mounts/PlaneMountKilledCommand.h"
#include "game/gameplay/mounts/PlaneMountRtbUpdaterCommand.h"
#include "game/gameplay/mounts/SetPlaneBuildingRemainingRepairTimeToZero.h"
#include "game/gameplay/mounts/ShowMinigunAmmoScreenCommand.h"
#include "game/gameplay/mounts/SpawnMinigunMountCommand.h"
#include "game/gameplay/mounts/TeleportPlayerToAirportCommand.h"
#include "game/gameplay/mounts/UpdatePlayerMountCommand.h"
#include "game/gameplay/rewarded/HealthRewardedUpdaterCommand.h"
#include "game/gameplay/rewarded/RewardedAirSupportCommand.h"
#include "game/gameplay/rewarded/RewardedDropBoxCommand.h"
#include "game/gameplay/rewarded/RewardedDropBoxOpenCommand.h"
#include "game/gameplay/rewarded/RewardedDropPodCommand.h"
#include "game/gameplay/rewarded/RewardedHealthCommand.h"
#include "game/gameplay/rewarded/RewardedMagnetCommand.h"
#include "game/gameplay/rewarded/RewardedRearmNukeCommand.h"
#include "game/gameplay/rewarded/RewardedRepairRearmPlaneCommand.h"
#include "game/gameplay/rewarded/ShowAirSupportRewardedScreenCommand.h"
#include "game/gameplay/tutorials/CaptureFlagTutorialCommand.h"
#include "game/gameplay/tutorials/DisableBuildingInteractionCommand.h"
#include "game/gameplay/tutorials/DispatchRankTutorialCommand.h"
#include "game/gameplay/tutorials/HideCaptureEnemyFlagHintCommand.h"
#include "game/gameplay/tutorials/IndicateLocationCommand.h"
#include "game/gameplay/tutorials/ShowAmmoUpgradeTutorialCommand.h"
#include "game/gameplay/tutorials/ShowCaptureEnemyFlagHintCommand.h"
#include "game/gameplay/tutorials/ShowFirstTentTutorialCommand.h"
#include "game/gameplay/tutorials/ShowFlagTutorialCommand.h"
#include "game/gameplay/tutorials/ShowRankUpgradeAreaOnGameEndTutorialCommand.h"
#include "game/gameplay/tutorials/UseAirportBuildingTutorialCommand.h"
#include "game/gameplay/tutorials/UseNukeBuildingTutorialCommand.h"
#include "game/gameplay/zones/ClearDropPodCommand.h"
#include "game/gameplay/zones/CurrencySaverUpdaterCommand.h"
#include "game/gameplay/zones/DropBoxUpdaterCommand.h"
#include "game/gameplay/zones/DropPodLifeTimeUpdaterCommand.h"
#include "game/gameplay/zones/DropPodSpawnerUpdaterCommand.h"
#include "game/gameplay/zones/HandleAirportPlaneInteractableCommand.h"
#include "game/gameplay/zones/HandleAmmoProducerInteractableCommand.h"
#include "game/gameplay/zones/HandleChargeAreaInteractableCommand.h"
#include "game/gameplay/zones/HandleDispenserInteractableCommand.h"
#include "game/gameplay/zones/HandleDogTagInteractableCommand.h"
#include "game/gameplay/zones/HandleDropBoxInteractableCommand.h"
#include "game/gameplay/zones/HandleDropBoxInteractableCommand_B.h"
#include "game/gameplay/zones/HandleDropPodInteractableCommand.h"
#include "game/gameplay/zones/HandleEnemyFlagInteractableCommand.h"
#include "game/gameplay/zones/HandleExchangeInteractableCommand.h"
#include "game/gameplay/zones/HandleHealInteractableCommand.h"
#include "game/gameplay/zones/HandleInterDropInteractableCommand.h"
#include "game/gameplay/zones/HandleMedicTentGetSoldiersInteractableCommand.h"
#include "game/gameplay/zones/HandleMinigunMountInteractableCommand.h"
#include "game/gameplay/zones/HandleMountPurchaseInteractableCommand.h"
#include "game/gameplay/zones/HandleNukeTriggerAreaInteractableCommand.h"
#include "game/gameplay/zones/HandleStarterPackPromoterCommand.h"
#include "game/gameplay/zones/HandleStorageBoxDepositInteractableCommand.h"
#include "game/gameplay/zones/HandleStorageBoxWithdrawInteractableCommand.h"
#include "game/gameplay/zones/HandleUpgradeSlotInteractableCommand.h"
#include "game/gameplay/zones/StarterPackPromoterUpdater.h"
#include "game/services/ads/CheckIfBannerShouldBeHiddenCommand.h"
#include "game/services/ads/ShowInterstitialCommand.h"
#include "game/services/ads/ShowInterstitialOnTime.h"
#include "game/services/ads/TempHqZoneUpgradedCommand.h"
#include "game/data/models/AnalyticsModel.h"
#include "game/gameplay/analytics/CombatStartedLog.h"
#include "game/gameplay/analytics/CombatStatisticsLog.h"
#include "game/gameplay/analytics/CurrencyChangeLogger.h"
#include "game/gameplay/analytics/EnemyDeadNonCombatLogger.h"
#include "game/gameplay/analytics/InteractionLogger.h"
#include "game/gameplay/analytics/MountPurchaseLog.h"
#include "game/gameplay/analytics/SectionCompleteLog.h"
#include "game/gameplay/analytics/SectionStartLog.h"
#include "game/gameplay/analytics/TarnLevelStartLog.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/purchase/PurchaseExtraTagCommand.h"
#include "game/services/purchase/PurchaseNoAdsPackCommand.h"
#include "game/services/purchase/PurchaseNukeCommand.h"
#include "game/services/purchase/PurchasePlaneCommand.h"
#include "game/services/purchase/PurchaseStarterPack_Command.h"
#include "game/services/purchase/PurchaseStorageBoostCommand.h"
#include "game/services/purchase/PurchaseVideoCouponsCommand.h"
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"
#include "game/ui/hud/RateUsCommand.h"
#include "game/ui/hud/ShowRateUsScreenCommand.h"
#include "platform/engine/Debug.h"
#include "game/data/services/EntityIdSource.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {
namespace {

using BX = BindingExtension;
using LevelDebugPageOn = SROptionsModelRegisterCommand<SRLevelDebuggerModel>;
using LevelDebugPageOff = SROptionsUnRegisterModelCommand<SRLevelDebuggerModel>;

}  // namespace

// The order matters. MapCrossContextBindings() stores the signal objects in members, and the
// methods that map rows dereference those members at once, so a row method called earlier would
// work on pointers not yet set.
void LevelContext::mapBindings() {
    MVCContext::mapBindings();
    MapCrossContextBindings();
    // This visit's own: a failure of its build is never heard by the next level.
    injectionBinder()->Bind<LevelInitializationReport>().ToValue(initializationReport_);
    MapManagerMediators();
    MapPlayRows();
    MapLevelFlowRows();
    MapOfferRows();
    MapServiceRows();
}

// Binds what other contexts may inject as well. The plain form just registers a singleton; the
// Instance form also returns the object, which is kept in a member for use in this class.
void LevelContext::MapCrossContextBindings() {
    InjectionBinder& binder = *injectionBinder();
    BX::BindCrossContextSingleton<InputSignals>(binder);
    BX::BindCrossContextSingleton<CameraSignals>(binder);
    BX::BindCrossContextSingleton<ProjectileSignals>(binder);

    // These signal groups are needed as objects right away: rows are attached to their signals
    // below, and Launch() dispatches one of them.
    _analyticsSignals = BX::BindCrossContextSingletonInstance<AnalyticsSignals>(binder);
    _uiSignals = BX::BindCrossContextSingletonInstance<UISignals>(binder);
    _levelSignals = BX::BindCrossContextSingletonInstance<LevelSignals>(binder);
    _globalSignals = BX::BindCrossContextSingletonInstance<GlobalSignals>(binder);
    _gameplaySignals = BX::BindCrossContextSingletonInstance<GameplaySignals>(binder);
    _modelSignals = BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
    _mountSignals = BX::BindCrossContextSingletonInstance<MountSignals>(binder);
    _adSignals = BX::BindCrossContextSingletonInstance<AdSignals>(binder);
    _tutorialSignals = BX::BindCrossContextSingletonInstance<TutorialSignals>(binder);
    _iapSignals = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
    _debuggerSignals = BX::BindCrossContextSingletonInstance<DebuggerSignals>(binder);

    // The models are bound by interface, so users such as SRLevelDebuggerModel inject
    // IRuntimeUnitModel and do not depend on the concrete class. A replacement model is swapped in
    // here alone.
    BX::BindCrossContextSingleton<IRuntimeUnitModel, RuntimeUnitModel>(binder);
    BX::BindCrossContextSingleton<IRuntimeBuildingModel, RuntimeBuildingModel>(binder);
    BX::BindCrossContextSingleton<IRuntimeUpgradeModel, RuntimeUpgradeModel>(binder);
    BX::BindCrossContextSingleton<IEntityDataModel, EntityDataModel>(binder);
    BX::BindCrossContextSingleton<IHqPriceConfigModel, HqPriceConfigModel>(binder);
    BX::BindCrossContextSingleton<IUnitStackModel, UnitStackModel>(binder);
    BX::BindCrossContextSingleton<IRankDataModel, RankDataModel>(binder);
    BX::BindCrossContextSingleton<IRuntimeLevelDataModel, RuntimeLevelDataModel>(binder);
    BX::BindCrossContextSingleton<IHqUnlockConfigModel, HqUnlockConfigModel>(binder);
    BX::BindCrossContextSingleton<IPrefabModel, PrefabModel>(binder);
    BX::BindCrossContextSingleton<IBuildingUnlockHistoryModel, BuildingUnlockHistoryModel>(
        binder);
    BX::BindCrossContextSingleton<IAnalyticsModel, AnalyticsModel>(binder);
    BX::BindCrossContextSingleton<ITutorialModel, TutorialModel>(binder);
    BX::BindCrossContextSingleton<IBossRewardedModel, BossRewardedModel>(binder);
    BX::BindCrossContextSingleton<EntityIdSource>(binder);

    // Bound by its concrete type, because the page commands inject exactly that type. As a
    // singleton it gives the register and the unregister command the same object, so the console
    // is asked to remove the very page it was given.
    BX::BindCrossContextSingleton<SRLevelDebuggerModel>(binder);
    _iapModel = BX::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(binder);
}

// Each line pairs a manager's view type with the mediator type that serves it. The pairing is by
// type, so a further manager view needs a line of its own here.
void LevelContext::MapManagerMediators() {
    mediationBinder->Bind<UnitManagerView>().To<UnitManagerMediator>();
    mediationBinder->Bind<HqBuildingManagerView>().To<HqBuildingManagerMediator>();
    mediationBinder->Bind<BuildingManagerView>().To<BuildingManagerMediator>();
    mediationBinder->Bind<PlayerView>().To<PlayerMediator>();
    mediationBinder->Bind<CameraManagerView>().To<CameraManagerMediator>();
    mediationBinder->Bind<CurrencyVisualManagerView>().To<CurrencyVisualManagerMediator>();
    mediationBinder->Bind<ProjectileManagerView>().To<ProjectileManagerMediator>();
    mediationBinder->Bind<EnemyClusterManagerView>().To<EnemyClusterManagerMediator>();
    mediationBinder->Bind<SoundManagerView>().To<SoundManagerMediator>();
}

// Rows for what happens during play: mounts, combat, rank and building levels. The trailing
// numbers count the rows across all the row methods: 1 to 16 are here, the InitializeCurrentLevel
// chain is 17 and the last row, LoadGameFromEntry, is 76. A row inserted in the middle shifts the
// numbers after it.
void LevelContext::MapPlayRows() {
    GameplaySignals& gameplay = *_gameplaySignals;
    MountSignals& mounts = *_mountSignals;
    Row<SaveGameCommand>(_levelSignals->SaveLevel);  // 1
    // Attaching and detaching have two triggers each, an explicit request and the mech spawn zone.
    // Leaving the zone runs the same command as a requested detach, so a change to
    // DetachPlayerCurrentMountCommand affects both, and the level's leave chains too.
    Row<AttachPlayerCurrentMountCommand>(mounts.AttachCurrentPlayerMount);
    Row<DetachPlayerCurrentMountCommand>(mounts.DetachCurrentPlayerMount);
    Row<AttachMechMountToPlayerCommand>(mounts.OnPlayerInsideMechSpawnZone);
    Row<DetachPlayerCurrentMountCommand>(mounts.OnPlayerOutsideMechSpawnZone);  // 5
    // The fight starts only once the save released.
    Row<SaveGameCommand, StartCombatCommand>(gameplay.StartCombat).InSequence();
    // Two signals for a new building, with and without a rank-up, each lead to their own camera
    // command. The sender picks the variant by the signal it dispatches; the rows make no choice.
    Row<PanToNewUnlockedBuilding>(gameplay.OnNewBuildingUnlocked).InSequence();
    Row<PanToNewUnlockedBuildingNoRankUpCommand>(gameplay.OnNewBuildingUnlockedNoRankUp)
        .InSequence();
    // Unlike the StartCombat row above, this one does not ask for a sequence, so its commands
    // should not count on an earlier one having finished.
    Row<CombatStartedCommand, ShowAirSupportRewardedScreenCommand, CombatStartedLog>(
        gameplay.OnCombatStarted);
    // Gathers what depends on the player's rank: the soldier stack, the rank area, storage, the
    // exchange building and the flag. Anything new that follows the rank belongs in this row, or
    // it will lag behind after an upgrade.
    Row<UpgradeSoldierStackBasedOnPlayerRankCommand, UpdateRankAreaVisualsCommand,
        SyncStorageLevelWithPlayerRankCommand, UpdateExchangeBuildingVisibilityCommand,
        SetFlagRequiredRankCommand, CaptureFlagTutorialCommand>(gameplay.OnRankUpgraded);  // 10
    // All three run for every killed mount. The row does not separate planes from other mounts, so
    // that distinction is left to the commands themselves.
    Row<MountKilledCommand, PlaneMountKilledCommand, ParachutePlayerBackToBaseCommand>(
        mounts.OnMountKilled);
    // The same command is also part of the OnCombatDone row, so it runs both when the mech is
    // attached and when a fight ends.
    Row<AllowPlayerCombatOnMechCommand>(mounts.OnMechAttachToPlayer);
    Row<PlayRankUpgradeAnimationsCommand>(gameplay.PlayRankUpgradedAnimation);
    Row<PlayerDiedCommand>(gameplay.OnPlayerDied);
    // The end of a fight returns both sides to idle: IdleStartCommand and SetEnemyIdleStateCommand
    // are also used by the LevelStart chain, so they must work at the start of a level as well as
    // after combat. The interstitial is listed last, behind the clean-up of the fight.
    Row<CombatFinishedCommand, IdleStartCommand, SetEnemyIdleStateCommand,
        AllowPlayerCombatOnMechCommand, ShowInterstitialCommand>(gameplay.OnCombatDone);  // 15
    // Runs all fourteen commands on any update of an HQ building's level, whichever building it
    // was. The row passes no filter, so a command that cares about one building has to find out
    // for itself whether it is concerned. The nuke and airport overrides are here so that they are
    // applied again after each level update, not just after a purchase.
    Row<SyncPlayerRankWithRankAreaCommand, UpdateBuildingVisibilityCommand,
        UpdateBuildingVisualsForUnlockLevelCommand, UpgradeTankStackerCommand,
        ChangePlayerWeaponUsingAmmoBuildingCommand, SpawnLifeSaverUnitsCommand,
        UpdateBuildingUpgradeSlotVisibilityCommand, EnableMountCommand, UpdatePlayerMountCommand,
        OverrideNukeBuildingLevelCommand, OverrideAirportBuildingLevelCommand,
        UpdateStatueBuildingAvailabilityCommand, ShowAmmoUpgradeTutorialCommand,
        UpdateStackedUnitsSoldiersWeaponCommand>(_modelSignals->OnHqBuildingLevelUpdated);
}

// Rows for the life of a level, from building its scene to leaving it. Four chains take the level
// down: SwitchLevelContext, OnExitToLobby, LevelSuccess and LoadGameFromEntry, the last of which
// is mapped in MapServiceRows(). Each of them contains LevelDebugPageOff, the counterpart of
// LevelDebugPageOn in the first chain; a new way out needs it too, or the console keeps a page for
// a level that is gone.
void LevelContext::MapLevelFlowRows() {
    LevelSignals& level = *_levelSignals;
    GameplaySignals& gameplay = *_gameplaySignals;
    // What the level's end chains share: whether it was won.
    injectionBinder()->Bind<LevelOutcome>().ToValue(std::make_shared<LevelOutcome>(_levelSignals));
    // Dispatched by Launch(). The steps build on one another: the level number is set before the
    // scenes are exchanged, the old scene is unloaded before the new one is loaded, and
    // initialising needs the loaded scene. The debug page comes first, so it is already registered
    // while the level is being built. Since loading takes several frames, this chain can still be
    // running after the dispatch has returned.
    Row<LevelDebugPageOn, SetCurrentLevelToLoadLevelCommand, UnloadLevelSceneCommand,
        LoadLevelSceneCommand, InitializeLevelCommand,
        ApplyGroundProgressRectangleColorToAllBuildingsCommand>(level.InitializeCurrentLevel)
        .InSequence();  // 17
    // First half of a unit's arrival: this command does the spawning, and the next row handles the
    // unit once OnSpawnerBuildingUnitSpawned is sent.
    Row<SpawnUnitFromSpawnerBuildingCommand>(gameplay.SpawnerBuildingSpawn);
    // In sequence because the place in a stack can be worked out only once the unit belongs to
    // one: the stack is chosen first and the stack position comes last.
    Row<AddUnitToCorrectStackCommand, MoveUnitToAmmoBuildingCommand,
        MoveUnitToCorrectStackPositionCommand>(gameplay.OnSpawnerBuildingUnitSpawned)
        .InSequence();
    // Brings a built level into its starting state, one step after another. The two start logs
    // come first, before any command changes the level. A mount left over is cleared before the
    // player is put on the HQ, and the HQ buildings are updated before weapon, flag rank and
    // stacked units are set. The consumables check stands last, after the nuke and plane timers
    // have been set to zero.
    Row<TarnLevelStartLog, SectionStartLog, LevelStartCommand, IdleStartCommand, StartGameCommand,
        SetEnemyIdleStateCommand, ClearAnyMountIfPresentCommand, SetPlayerPositionOnHqCommand,
        UpdateAllHqBuildingCommand, ChangePlayerWeaponUsingAmmoBuildingCommand,
        SetFlagRequiredRankCommand, TeleportStackedUnitsToCorrectPositionsCommand,
        TeleportWoundedSoldiersToCorrectPositionCommand, SetLevelNameForChargeAreaCommand,
        ClearUnnecessaryCommand, ShowCaptureEnemyFlagHintCommand,
        SetNukeBuildingRemainingTimeToZeroCommand, SetPlaneBuildingRemainingRepairTimeToZero,
        CheckIAPConsumableBuildingsCommand>(level.LevelStart)
        .InSequence();  // 20
    // Starts the handlers and updaters that work for as long as the level runs. They must run in
    // parallel: in a sequence the first command that holds on would keep all those behind it from
    // starting. For the same reason none of them may rely on its place in this list. Both drop box
    // handlers are started, so it is not the row that chooses between them.
    Row<HandleDogTagInteractableCommand, HandleHealInteractableCommand,
        HandleNukeTriggerAreaInteractableCommand, HandleUpgradeSlotInteractableCommand,
        HandleDispenserInteractableCommand, HandleEnemyFlagInteractableCommand,
        HandleChargeAreaInteractableCommand, HandleAmmoProducerInteractableCommand,
        HandleStorageBoxWithdrawInteractableCommand, HandleStorageBoxDepositInteractableCommand,
        HandleMedicTentGetSoldiersInteractableCommand, HandleDropBoxInteractableCommand,
        HandleDropBoxInteractableCommand_B, HandleMountPurchaseInteractableCommand,
        HandleAirportPlaneInteractableCommand, HandleExchangeInteractableCommand,
        HandleDropPodInteractableCommand, HandleMinigunMountInteractableCommand,
        HandleStarterPackPromoterCommand, SpawnerBuildingsUpdaterCommand, ChargeAreaUpdaterCommand,
        MortarBuildingUpdaterCommand, LifeSaverUpdaterCommand, DropBoxUpdaterCommand,
        ManageDeadUnitsUpdaterCommand, MoveAllUnitsToCorrectStackPositionCommand,
        UpdateRankAreaVisualsCommand, CurrencySaverUpdaterCommand, MountSpawnerUpdaterCommand,
        DropPodSpawnerUpdaterCommand, DropPodLifeTimeUpdaterCommand, MountBuildingUpdaterCommand,
        FriendlyHelicopterUpdaterCommand, AirportBuildingUpdaterCommand,
        PlaneMountRtbUpdaterCommand, MechSpawnerUpdaterCommand,
        StackedUnitsReAlignerUpdaterCommand, HealthRewardedUpdaterCommand,
        UpdateRankAreaHintsUpdaterCommand, CurrencyChangeLogger, InteractionLogger,
        EnemyDeadNonCombatLogger, StarterPackPromoterUpdater, BossUnitCurrencySpawner,
        BossUpdater, HandleInterDropInteractableCommand>(level.StartHandlers)
        .InParallel();
    // Nothing tells the level-long commands that this switch ends the level: removing the
    // context cancels them.
    Row<SaveGameCommand, DisableAllManagersCommand, ClearUICommand, LevelDebugPageOff,
        DetachPlayerCurrentMountCommand, ClearPoolCommand, LoadGameFromEntry>(
        level.SwitchLevelContext)
        .InSequence();
    // The same steps as SwitchLevelContext except the last: nothing is loaded from here. The save
    // comes first, while managers, mount and pools are still in place; moved further down, it
    // would run on a level already partly taken apart.
    Row<SaveGameCommand, DisableAllManagersCommand, ClearUICommand, LevelDebugPageOff,
        DetachPlayerCurrentMountCommand, ClearPoolCommand>(_uiSignals->OnExitToLobby)
        .InSequence();
    // A won level is not saved in this chain. The runtime models are emptied and the HQ buildings
    // reset instead, so the next level does not start with this one's state. The custom override
    // follows the plain reset because the reset would otherwise wipe it out, and
    // LevelSuccessCommand runs when all that is done.
    Row<DisableAllManagersCommand, ClearUICommand, LevelDebugPageOff,
        DetachPlayerCurrentMountCommand, ClearRunTimeDataModelsCommand, ResetHqBuildingsCommand,
        ResetHqBuildingsCustomOverrideCommand, LevelSuccessCommand>(level.LevelSuccess)
        .InSequence();
    // The log is placed before SectionCompletedCommand, so it is written before that command acts
    // on the finished section. The rate-us screen heads the sequence; as long as it holds on, the
    // steps after it wait.
    Row<ShowRateUsScreenCommand, SectionCompleteLog, HideCaptureEnemyFlagHintCommand,
        SectionCompletedCommand>(level.OnSectionComplete)
        .InSequence();  // 25
    // Both commands are also started by StartHandlers. This row starts them again for each newly
    // loaded section, in parallel so that neither waits for the other.
    Row<BossUpdater, BossUnitCurrencySpawner>(level.OnNewSectionLoaded).InParallel();
    // SectionStartLog also stands in the LevelStart chain, so a section start is logged at the
    // beginning of the level and again whenever the HQ transfer animation ends.
    Row<SectionStartLog>(gameplay.OnHqTransferAnimEnded);
    // The capture hint is shown here once the enemies are dead, and also at level start; the
    // OnSectionComplete chain hides it again. The save in this row keeps the progress of a cleared
    // fight.
    Row<ClearClusterMarkersCommand, DispatchRankTutorialCommand, ShowCaptureEnemyFlagHintCommand,
        SaveGameCommand>(gameplay.OnAllEnemyUnitsAreDead);
}

// Rows for tutorials, rewards and direct player requests. Each signal here has a single command,
// so no order between commands has to be kept.
void LevelContext::MapOfferRows() {
    TutorialSignals& tutorials = *_tutorialSignals;
    GameplaySignals& gameplay = *_gameplaySignals;
    // Signal and command names do not always match: ShowCaptureFlagTutorial leads to
    // ShowFlagTutorialCommand, and ShowRankAreaTutorial to
    // ShowRankUpgradeAreaOnGameEndTutorialCommand. Search by the row, not by the name.
    Row<ShowFirstTentTutorialCommand>(tutorials.ShowFirstTentTutorial);  // 29
    Row<UseNukeBuildingTutorialCommand>(tutorials.UseNukeTutorial);
    Row<UseAirportBuildingTutorialCommand>(tutorials.UseAirportTutorial);
    Row<ShowFlagTutorialCommand>(tutorials.ShowCaptureFlagTutorial);
    Row<ShowRankUpgradeAreaOnGameEndTutorialCommand>(tutorials.ShowRankAreaTutorial);
    // One command for each reward. The rows only connect signal and command; whether a reward has
    // been earned must be settled before the signal is sent or inside the command.
    Row<RewardedRepairRearmPlaneCommand>(gameplay.RewardedRepairRearmPlane);  // 34
    Row<RewardedRearmNukeCommand>(gameplay.RewardedRearmNuke);
    Row<RewardedMagnetCommand>(gameplay.RewardedMagnet);
    Row<RewardedDropPodCommand>(gameplay.RewardedDropPod);
    Row<RewardedDropBoxOpenCommand>(gameplay.RewardedDropBoxOpen);
    Row<RewardedHealthCommand>(gameplay.OnRewardedHealthClick);
    Row<RewardedDropBoxCommand>(gameplay.RewardedDropBox);
    Row<RewardedAirSupportCommand>(gameplay.RewardedAirsupport);
    // The minigun mount appears through the death of its enemy. Its ammo screen is handled
    // separately, by the attach and killed signals in MapServiceRows().
    Row<SpawnMinigunMountCommand>(gameplay.OnMinigunEnemyDied);  // 42
    // The ready buttons for nuke and plane act in different ways: the nuke is fired at once, while
    // the plane button takes the player to the airport.
    Row<InstantFireNukeCommand>(gameplay.OnNukeUIReadyClick);
    Row<TeleportPlayerToAirportCommand>(gameplay.OnPlaneUIReadyClick);
    Row<ClearDropPodCommand>(gameplay.OnRewardedDropPodComplete);
    Row<IndicateLocationCommand>(gameplay.IndicateLocation);
    Row<DisableBuildingInteractionCommand>(gameplay.DisableBuildingInteraction);
}

// Rows for statistics, screens, purchases, advertising and the developer options. Several commands
// from the play rows return here under other signals, so a change to one of them has to suit each
// of its triggers.
void LevelContext::MapServiceRows() {
    GameplaySignals& gameplay = *_gameplaySignals;
    MountSignals& mounts = *_mountSignals;
    IAPSignals& iap = *_iapSignals;
    DebuggerSignals& debugger = *_debuggerSignals;
    Row<CombatStatisticsLog>(gameplay.OnCombatFinishStatistics);  // 48
    Row<ShowShopScreenCommand>(gameplay.OnShopClick);
    // Capturing the last flag only brings up the success screen. The level is taken down by the
    // separate LevelSuccess chain, so the scene is still standing behind the screen.
    Row<ShowSuccessScreenCommand>(gameplay.OnLastEnemyFlagCaptured);  // 50
    Row<MountPurchaseLog>(mounts.OnMountPurchased);
    // These two rows belong together: the ammo screen is shown when the minigun is attached and
    // hidden when that mount is killed.
    Row<HideMinigunAmmoScreenCommand>(mounts.OnMinigunMountKilled);
    Row<ShowMinigunAmmoScreenCommand>(mounts.OnMinigunAttachToPlayer);
    // Bound to the status change itself, not to the start or end of combat, so the collision
    // setting is reconsidered on every change of game status.
    Row<SetFriendlyLayerCollisionCommand>(_modelSignals->OnGameStatusChanged);
    // The row is tied to the focus signal as a whole and does not tell gaining focus from losing
    // it.
    Row<SaveGameCommand>(_globalSignals->OnApplicationFocus);  // 55
    Row<RateUsCommand>(_uiSignals->RateUs);
    // A changed purchase and a restore on iOS run the same check, since either can alter whether
    // the banner may be shown.
    Row<CheckIfBannerShouldBeHiddenCommand>(iap.UpdatedPurchases);
    Row<CheckIfBannerShouldBeHiddenCommand>(iap.RestorePurchasesOnIos);
    // Follows a nuke that has already been added to the model. The debugger's AddFreeNuke
    // dispatches this signal too, so the cheat and a bought nuke have the same effect on the
    // building: its level is overridden and the remaining time is cleared. The plane row below
    // does likewise for the airport.
    Row<OverrideNukeBuildingLevelAfterPurchaseCommand, SetNukeBuildingRemainingTimeToZeroCommand>(
        iap.OnFreeNukePurchased);
    Row<OverrideAirportBuildingLevelAfterPurchaseCommand,
        SetPlaneBuildingRemainingRepairTimeToZero>(iap.OnFreePlanePurchased);  // 60
    // One command per product. PurchaseNuke and PurchasePlane are signals of their own, distinct
    // from OnFreeNukePurchased and OnFreePlanePurchased above: the debugger's cheats dispatch the
    // latter and so do not pass through the purchase commands.
    Row<PurchaseStarterPack_Command>(iap.PurchaseStarterPack);
    Row<PurchaseNoAdsPackCommand>(iap.PurchaseNoAdsPack);
    Row<PurchaseExtraTagCommand>(iap.PurchaseExtraTag);
    Row<PurchaseNukeCommand>(iap.PurchaseNuke);
    Row<PurchasePlaneCommand>(iap.PurchasePlane);  // 65
    Row<PurchaseVideoCouponsCommand>(iap.PurchaseVideoCoupons);
    Row<PurchaseVideoCouponsV3Command>(iap.PurchaseVideoCouponsV3);
    Row<PurchaseStorageBoostCommand>(iap.PurchaseStorageBoost);
    // The signals of the level's debug page end here. SwitchLevel sends the typed level index
    // along with this one.
    Row<DebugSwitchLevelCommand>(debugger.OnSwitchLevelClick);
    Row<SpawnAirSupportCommand>(debugger.OnSpawnAirSupportClick);  // 70
    // The cheat reuses the command of the mech spawn zone, and the next row reuses the common
    // detach command, so both act as they would in play.
    Row<AttachMechMountToPlayerCommand>(debugger.OnAttachMechMountClick);
    Row<DetachPlayerCurrentMountCommand>(debugger.OnClearAnyMountClick);
    Row<TempHqZoneUpgradedCommand>(gameplay.OnBuildingUpgraded);
    // Also the target of the debugger's ForceInterBox, which sends a default InterstitialRequest.
    Row<ShowInterstitialOnTime>(gameplay.SpawnAdDropBox);
    // Nothing in the game loses a level this way yet; the command gives up a boss level.
    Row<LevelFailCommand>(_levelSignals->LevelFail);
    // A boss level given up or won ends here: the level is left as a context switch leaves it,
    // without saving it, and the game starts again from the battle scene.
    Row<DisableAllManagersCommand, ClearUICommand, LevelDebugPageOff, DetachPlayerCurrentMountCommand,
        ClearPoolCommand, LoadGameFromEntry>(_levelSignals->LoadGameFromEntry)
        .InSequence();
}

// Errors can arrive in three ways: thrown during the dispatch, noted in the report during the
// dispatch, or noted in it frames later. The listener is therefore set before the dispatch, and
// the report is looked at once more afterwards.
void LevelContext::Launch() {
    MVCContext::Launch();
    // Set before the level is built, so it is true even when the launch fails further down.
    TempFlags::temp_HasGameInitOnce = true;
    // The level scene loads frames after this step returns: the build tells this launch of its
    // failure when it comes.
    initializationReport_->OnFailure([](const std::string& failure) {
        // Captures nothing, so it can still run long after Launch() has returned.
        Debug::LogError("Unhandled error in the level launch: " + failure);
    });
    try {
        // The tutorial model is shared across contexts and may still hold entries from an earlier
        // level. They are dropped before the dispatch, because the new level's own commands may
        // queue tutorials during it.
        EmptyTutorialQueue();
        _levelSignals->InitializeCurrentLevel.Dispatch();
    } catch (const std::exception& e) {
        // The level recovered as far as it could; the game goes on without the rest of the
        // launch.
        Debug::LogException(e, "Unhandled error in the level launch");
        return;
    }
    // A build that ran and failed within the dispatch ends the launch step here.
    if (initializationReport_->failure()) {
        return;
    }
    // Reached when the dispatch neither threw nor reported a failure so far. A scene that fails in
    // a later frame no longer holds the event back.
    SendTestEventOncePerDevice();
}

void LevelContext::EmptyTutorialQueue() {
    // Without a bound tutorial model there is no queue to empty, and the launch goes on.
    if (const auto tutorials = GetComponent<ITutorialModel>()) {
        tutorials->ClearAllTutorials();
    }
}

void LevelContext::SendTestEventOncePerDevice() {
    const auto prefs = GetComponent<IPlayerPrefs>();
    // Without preferences the event could not be marked as sent and would go out at every launch,
    // so it is not sent at all.
    if (!prefs) {
        Debug::LogWarning("LevelContext: no device preferences bound, no test event");
        return;
    }
    // A device that has never sent the event has no entry and reads 0; any other value counts as
    // sent.
    if (prefs->GetInt(kTestEventPreference, 0) != 0) {
        return;
    }
    // Sent first and marked second: if sending throws, the mark is not set and the next launch
    // tries again.
    TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Info, "ErrorEvent Test");
    prefs->SetInt(kTestEventPreference, 1);
}

}  // namespace sv
