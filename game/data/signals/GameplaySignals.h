/*
 * Declares the signals through which battlefield code talks without its parts knowing each other,
 * and a compile-time table that lists them by name. A sender dispatches on a member and listeners
 * registered on that same member receive the payload; the group itself holds no game state. Some
 * signals are requests and others are notices, as with the ground tags, where requests go to a
 * manager that answers with notices. The table repeats each signal's name and payload types beside
 * a pointer to the member, so code can walk the group without naming its members. Class and table
 * have to change together, which the assertions at the end guard.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/signals/CombatStatisticsArgs.h"
#include "game/data/signals/CurrencyMoveAnimationArgs.h"
#include "game/data/signals/DeadUnitCurrencySpawnArgs.h"
#include "game/data/signals/SignalGroupFields.h"
#include "game/data/signals/UnitCurrencySpawnArgs.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/IndicateLocationArgs.h"
#include "game/data/vo/InterstitialRequest.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Scene objects the signals carry by handle; their headers live above this layer.
class DropBoxBuildingMono;
// A declaration is enough here, because the signals only name these types inside Ref. Code that
// reaches into such an object has to include its full header itself.
class SpawnerHqBuildingMono;
class StackableCurrency;

// What happens on the battlefield: tags, buildings, fights, rewarded offers and strikes.
class GameplaySignals {
public:
    using CombatStatisticsArgs = sv::CombatStatisticsArgs;
    using CurrencyMoveAnimationArgs = sv::CurrencyMoveAnimationArgs;
    using DeadUnitCurrencySpawnArgs = sv::DeadUnitCurrencySpawnArgs;
    using UnitCurrencySpawnArgs = sv::UnitCurrencySpawnArgs;

    // Tags on the ground travel through these only; the currency visual manager places,
    // flies and removes them and answers with the two ground notices.
    Signal<DeadUnitCurrencySpawnArgs> SpawnDeadUnitCurrency;
    // Separate from SpawnDeadUnitCurrency because the payload is another type; a listener for one
    // does not hear the other.
    Signal<UnitCurrencySpawnArgs> SpawnUnitCurrency;
    Signal<Ref<StackableCurrency>> CurrencySpawnedToGround;
    Signal<Ref<StackableCurrency>> CurrencyRemovedFromGround;
    // The payload holds both poses, the flight time in seconds and the tag's currency, so the
    // receiver needs no scene object to play the move.
    Signal<CurrencyMoveAnimationArgs> DoCurrencyMoveAnimation;
    // A request to take away one particular tag, whereas CurrencyRemovedFromGround is the notice
    // that a tag has left the ground. Listeners keeping track of grounded tags belong on the
    // notice.
    Signal<Ref<StackableCurrency>> RemoveCurrency;

    Signal<Ref<SpawnerHqBuildingMono>> SpawnerBuildingSpawn;
    // Carries the unit's record, while SpawnerBuildingSpawn carries the handle of a building in
    // the scene.
    Signal<UnitVo> OnSpawnerBuildingUnitSpawned;
    Signal<> OnRankUpgraded;
    Signal<> PlayRankUpgradedAnimation;
    Signal<HqBuildingVo> OnNewBuildingUnlocked;
    // Same payload as OnNewBuildingUnlocked but a signal of its own: a listener interested in both
    // kinds of unlock has to register on both.
    Signal<HqBuildingVo> OnNewBuildingUnlockedNoRankUp;
    Signal<HqBuildingVo> OnBuildingUpgraded;

    // Ask for (or force) a new clustering of the enemies; the cluster manager answers.
    Signal<> RequestCalculateEnemyClusters;
    Signal<> CalculateEnemyClusters;
    // Delivers the clusters as one list in a single dispatch, so a listener can replace what it
    // held instead of merging.
    Signal<std::vector<UnitClusterVo>> OnEnemyClustersCalculated;

    // This and the two after it carry nothing: a listener learns only that the moment has come and
    // has to read details of the fight elsewhere.
    Signal<> StartCombat;
    Signal<> OnCombatStarted;
    Signal<> OnIdleStarted;
    // False while a scripted move holds the player's control.
    Signal<bool> SetAllowPlayerControl;
    // The damage the player took.
    Signal<std::int32_t> OnPlayerTakeDamage;
    Signal<UnitVo> OnPlayerDied;
    Signal<UnitVo> OnPlayerRevived;
    Signal<UnitVo> OnUnitDied;
    Signal<UnitVo> OnUnitGrabbedAmmo;
    Signal<> OnChargeAreaEnter;
    Signal<UnitVo> OnLifeSaverSpawned;
    // Names no tag, unlike RemoveCurrency, which takes the handle of a single one.
    Signal<> ClearAllGroundedTags;
    Signal<> OnHqTransferAnimStarted;
    Signal<> OnHqTransferAnimEnded;
    // A fight ended; true when the player's side won.
    Signal<bool> OnCombatDone;
    Signal<UnitVo> OnMinigunEnemyDied;
    // Right after OnCombatDone.
    Signal<CombatStatisticsArgs> OnCombatFinishStatistics;
    Signal<> OnAllEnemyUnitsAreDead;
    Signal<UnitClusterVo> OnPlayerUnitsStartedAttacking;
    // Brings no cluster, although the matching start signal does; a listener that needs to know
    // which attack ended must remember the cluster from OnPlayerUnitsStartedAttacking.
    Signal<> OnPlayerUnitsStoppedAttacking;

    Signal<> OnRewardedDropPodComplete;
    Signal<> OnDropPodSpawned;
    Signal<> RewardedRepairRearmPlane;
    Signal<> RewardedAirsupport;
    Signal<> RewardedRearmNuke;
    Signal<> RewardedDropBox;
    Signal<> RewardedMagnet;
    Signal<> RewardedDropPod;
    // Carries the handle of the box concerned, while RewardedDropBox has no payload and so cannot
    // point at a box already in the scene.
    Signal<Ref<DropBoxBuildingMono>> RewardedDropBoxOpen;
    // Where, how many tags, and whether it comes unlocked.
    Signal<Vector3, std::int32_t, bool> SpawnDropBoxAt;

    Signal<> OnNukeFired;
    Signal<> OnNukeButtonClick;
    Signal<> OnNukeExploded;
    Signal<> OnNukeUIReadyClick;
    Signal<> OnPlaneUIReadyClick;
    Signal<> OnAirSupportSpawned;
    Signal<> OnRewardedHealthClick;
    Signal<> OnRewardedHealthSkip;
    Signal<> OnHealthRewardedWatched;
    // Passes a unit where OnHealthRewardedWatched passes nothing, so one handler cannot serve both
    // signatures unchanged.
    Signal<UnitVo> OnHealthRewardedWatched_Boss;
    Signal<> OnShopClick;
    // The request is shared between sender and receiver. AdCommandService dispatches it, then
    // waits until its Finished flag is true before polling again; while the flag stays false, no
    // further timed break is asked for until that check is cancelled.
    Signal<InterstitialRequest> SpawnAdDropBox;
    // A building's id, and true to switch its interaction off.
    Signal<std::string, bool> DisableBuildingInteraction;
    Signal<IndicateLocationArgs> IndicateLocation;
    // AdCommandService listens to this to end its timed check, so no new timed request follows
    // from that check once the last flag is taken.
    Signal<> OnLastEnemyFlagCaptured;
};

// Specialised per group, so generic code can reach the table from the group's type alone.
template <>
struct SignalGroupFields<GameplaySignals> {
    using G = GameplaySignals;
    // Fixes the group, leaving each row to state only its payload types; F<> stands for a signal
    // without any. The types must agree with the member's declaration.
    template <class... A>
    using F = SignalField<G, A...>;

    // A tuple rather than an array, since rows with different payloads are different types. Rows
    // follow the declaration order of the class, which makes a gap easy to spot when the two are
    // read side by side. The name is plain text apart from the member pointer, so renaming a
    // signal means editing both.
    static constexpr std::tuple fields{
        F<DeadUnitCurrencySpawnArgs>{"SpawnDeadUnitCurrency", &G::SpawnDeadUnitCurrency},
        F<UnitCurrencySpawnArgs>{"SpawnUnitCurrency", &G::SpawnUnitCurrency},
        F<Ref<StackableCurrency>>{"CurrencySpawnedToGround", &G::CurrencySpawnedToGround},
        F<Ref<StackableCurrency>>{"CurrencyRemovedFromGround", &G::CurrencyRemovedFromGround},
        F<CurrencyMoveAnimationArgs>{"DoCurrencyMoveAnimation", &G::DoCurrencyMoveAnimation},
        F<Ref<StackableCurrency>>{"RemoveCurrency", &G::RemoveCurrency},
        F<Ref<SpawnerHqBuildingMono>>{"SpawnerBuildingSpawn", &G::SpawnerBuildingSpawn},
        F<UnitVo>{"OnSpawnerBuildingUnitSpawned", &G::OnSpawnerBuildingUnitSpawned},
        F<>{"OnRankUpgraded", &G::OnRankUpgraded},
        F<>{"PlayRankUpgradedAnimation", &G::PlayRankUpgradedAnimation},
        F<HqBuildingVo>{"OnNewBuildingUnlocked", &G::OnNewBuildingUnlocked},
        F<HqBuildingVo>{"OnNewBuildingUnlockedNoRankUp", &G::OnNewBuildingUnlockedNoRankUp},
        F<HqBuildingVo>{"OnBuildingUpgraded", &G::OnBuildingUpgraded},
        F<>{"RequestCalculateEnemyClusters", &G::RequestCalculateEnemyClusters},
        F<>{"CalculateEnemyClusters", &G::CalculateEnemyClusters},
        F<std::vector<UnitClusterVo>>{"OnEnemyClustersCalculated", &G::OnEnemyClustersCalculated},
        F<>{"StartCombat", &G::StartCombat},
        F<>{"OnCombatStarted", &G::OnCombatStarted},
        F<>{"OnIdleStarted", &G::OnIdleStarted},
        F<bool>{"SetAllowPlayerControl", &G::SetAllowPlayerControl},
        F<std::int32_t>{"OnPlayerTakeDamage", &G::OnPlayerTakeDamage},
        F<UnitVo>{"OnPlayerDied", &G::OnPlayerDied},
        F<UnitVo>{"OnPlayerRevived", &G::OnPlayerRevived},
        F<UnitVo>{"OnUnitDied", &G::OnUnitDied},
        F<UnitVo>{"OnUnitGrabbedAmmo", &G::OnUnitGrabbedAmmo},
        F<>{"OnChargeAreaEnter", &G::OnChargeAreaEnter},
        F<UnitVo>{"OnLifeSaverSpawned", &G::OnLifeSaverSpawned},
        F<>{"ClearAllGroundedTags", &G::ClearAllGroundedTags},
        F<>{"OnHqTransferAnimStarted", &G::OnHqTransferAnimStarted},
        F<>{"OnHqTransferAnimEnded", &G::OnHqTransferAnimEnded},
        F<bool>{"OnCombatDone", &G::OnCombatDone},
        F<UnitVo>{"OnMinigunEnemyDied", &G::OnMinigunEnemyDied},
        F<CombatStatisticsArgs>{"OnCombatFinishStatistics", &G::OnCombatFinishStatistics},
        F<>{"OnAllEnemyUnitsAreDead", &G::OnAllEnemyUnitsAreDead},
        F<UnitClusterVo>{"OnPlayerUnitsStartedAttacking", &G::OnPlayerUnitsStartedAttacking},
        F<>{"OnPlayerUnitsStoppedAttacking", &G::OnPlayerUnitsStoppedAttacking},
        F<>{"OnRewardedDropPodComplete", &G::OnRewardedDropPodComplete},
        F<>{"OnDropPodSpawned", &G::OnDropPodSpawned},
        F<>{"RewardedRepairRearmPlane", &G::RewardedRepairRearmPlane},
        F<>{"RewardedAirsupport", &G::RewardedAirsupport},
        F<>{"RewardedRearmNuke", &G::RewardedRearmNuke},
        F<>{"RewardedDropBox", &G::RewardedDropBox},
        F<>{"RewardedMagnet", &G::RewardedMagnet},
        F<>{"RewardedDropPod", &G::RewardedDropPod},
        F<Ref<DropBoxBuildingMono>>{"RewardedDropBoxOpen", &G::RewardedDropBoxOpen},
        F<Vector3, std::int32_t, bool>{"SpawnDropBoxAt", &G::SpawnDropBoxAt},
        F<>{"OnNukeFired", &G::OnNukeFired},
        F<>{"OnNukeButtonClick", &G::OnNukeButtonClick},
        F<>{"OnNukeExploded", &G::OnNukeExploded},
        F<>{"OnNukeUIReadyClick", &G::OnNukeUIReadyClick},
        F<>{"OnPlaneUIReadyClick", &G::OnPlaneUIReadyClick},
        F<>{"OnAirSupportSpawned", &G::OnAirSupportSpawned},
        F<>{"OnRewardedHealthClick", &G::OnRewardedHealthClick},
        F<>{"OnRewardedHealthSkip", &G::OnRewardedHealthSkip},
        F<>{"OnHealthRewardedWatched", &G::OnHealthRewardedWatched},
        F<UnitVo>{"OnHealthRewardedWatched_Boss", &G::OnHealthRewardedWatched_Boss},
        F<>{"OnShopClick", &G::OnShopClick},
        F<InterstitialRequest>{"SpawnAdDropBox", &G::SpawnAdDropBox},
        F<std::string, bool>{"DisableBuildingInteraction", &G::DisableBuildingInteraction},
        F<IndicateLocationArgs>{"IndicateLocation", &G::IndicateLocation},
        F<>{"OnLastEnemyFlagCaptured", &G::OnLastEnemyFlagCaptured},
    };
};

// Adding a signal takes three edits: the member, its row and this number, so one more signal makes
// it 62. Removing one takes the same three.
static_assert(SignalCount<GameplaySignals>() == 61);
// Evaluated while compiling, like the count, so a failure stops the build and neither check costs
// anything at run time.
static_assert(FieldsCoverGroup<GameplaySignals>());

}  // namespace sv
