/*
 * Pins down the signal groups that parts of the game use to talk to each other. Tables list the
 * expected name and parameter types of each signal, and ExpectGroup compares them by position with
 * what ForEachSignal finds in a fresh group. Compile-time checks then fix which payloads are
 * stored as values and which as shared records. The last tests check that two contexts binding the
 * same group get one instance, so a dispatch through one is heard through the other. A change to a
 * group's signals, their order or their types has to be made in its table too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/data/signals/AdSignals.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/DebuggerSignals.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/signals/UISignals.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

// One row of a table. An empty types list means the signal is dispatched without arguments. The
// types are held as std::type_index because std::type_info cannot be copied into a vector.
struct ExpectedSignal {
    std::string_view name;
    std::vector<std::type_index> types;
};

// The catalogue as the game relies on it: every group's signals in declaration order, with
// the parameter types a dispatch carries.
const std::vector<ExpectedSignal> kGameplaySignals = {
    {"SpawnDeadUnitCurrency", {typeid(DeadUnitCurrencySpawnArgs)}},
    {"SpawnUnitCurrency", {typeid(UnitCurrencySpawnArgs)}},
    {"CurrencySpawnedToGround", {typeid(StackableCurrency*)}},
    {"CurrencyRemovedFromGround", {typeid(StackableCurrency*)}},
    {"DoCurrencyMoveAnimation", {typeid(CurrencyMoveAnimationArgs)}},
    {"RemoveCurrency", {typeid(StackableCurrency*)}},
    {"SpawnerBuildingSpawn", {typeid(SpawnerHqBuildingMono*)}},
    {"OnSpawnerBuildingUnitSpawned", {typeid(UnitVo)}},
    {"OnRankUpgraded", {}},
    {"PlayRankUpgradedAnimation", {}},
    {"OnNewBuildingUnlocked", {typeid(HqBuildingVo)}},
    {"OnNewBuildingUnlockedNoRankUp", {typeid(HqBuildingVo)}},
    {"OnBuildingUpgraded", {typeid(HqBuildingVo)}},
    {"RequestCalculateEnemyClusters", {}},
    {"CalculateEnemyClusters", {}},
    {"OnEnemyClustersCalculated", {typeid(std::vector<UnitClusterVo>)}},
    {"StartCombat", {}},
    {"OnCombatStarted", {}},
    {"OnIdleStarted", {}},
    {"SetAllowPlayerControl", {typeid(bool)}},
    {"OnPlayerTakeDamage", {typeid(std::int32_t)}},
    {"OnPlayerDied", {typeid(UnitVo)}},
    {"OnPlayerRevived", {typeid(UnitVo)}},
    {"OnUnitDied", {typeid(UnitVo)}},
    {"OnUnitGrabbedAmmo", {typeid(UnitVo)}},
    {"OnChargeAreaEnter", {}},
    {"OnLifeSaverSpawned", {typeid(UnitVo)}},
    {"ClearAllGroundedTags", {}},
    {"OnHqTransferAnimStarted", {}},
    {"OnHqTransferAnimEnded", {}},
    {"OnCombatDone", {typeid(bool)}},
    {"OnMinigunEnemyDied", {typeid(UnitVo)}},
    {"OnCombatFinishStatistics", {typeid(CombatStatisticsArgs)}},
    {"OnAllEnemyUnitsAreDead", {}},
    {"OnPlayerUnitsStartedAttacking", {typeid(UnitClusterVo)}},
    {"OnPlayerUnitsStoppedAttacking", {}},
    {"OnRewardedDropPodComplete", {}},
    {"OnDropPodSpawned", {}},
    {"RewardedRepairRearmPlane", {}},
    {"RewardedAirsupport", {}},
    {"RewardedRearmNuke", {}},
    {"RewardedDropBox", {}},
    {"RewardedMagnet", {}},
    {"RewardedDropPod", {}},
    {"RewardedDropBoxOpen", {typeid(DropBoxBuildingMono*)}},
    {"SpawnDropBoxAt", {typeid(Vector3), typeid(std::int32_t), typeid(bool)}},
    {"OnNukeFired", {}},
    {"OnNukeButtonClick", {}},
    {"OnNukeExploded", {}},
    {"OnNukeUIReadyClick", {}},
    {"OnPlaneUIReadyClick", {}},
    {"OnAirSupportSpawned", {}},
    {"OnRewardedHealthClick", {}},
    {"OnRewardedHealthSkip", {}},
    {"OnHealthRewardedWatched", {}},
    {"OnHealthRewardedWatched_Boss", {typeid(UnitVo)}},
    {"OnShopClick", {}},
    {"SpawnAdDropBox", {typeid(InterstitialRequest)}},
    {"DisableBuildingInteraction", {typeid(std::string), typeid(bool)}},
    {"IndicateLocation", {typeid(IndicateLocationArgs)}},
    {"OnLastEnemyFlagCaptured", {}},
};

// A row names the declared parameter type, which is not always the type a listener receives.
// OnHqBuildingAdded is listed with HqBuildingVo, but its listeners take a shared_ptr to it. The
// list signals such as OnUnitsLoaded declare a vector of shared_ptr, so there the pointer is part
// of the row. The width of a number counts as well: OnBucksConsumableChanged is 64 bits where the
// other consumables are 32.
const std::vector<ExpectedSignal> kModelSignals = {
    {"OnUnitsLoaded", {typeid(std::vector<std::shared_ptr<UnitVo>>)}},
    {"OnUnitAdded", {typeid(UnitVo)}},
    {"OnUnitRemoved", {typeid(UnitVo)}},
    {"OnUnitUpdated", {typeid(UnitVo)}},
    {"OnHqBuildingsLoaded", {typeid(std::vector<std::shared_ptr<HqBuildingVo>>)}},
    {"OnHqBuildingAdded", {typeid(HqBuildingVo)}},
    {"OnHqBuildingRemoved", {typeid(HqBuildingVo)}},
    {"OnHqBuildingUpdated", {typeid(HqBuildingVo)}},
    {"OnHqBuildingLevelUpdated", {typeid(HqBuildingVo)}},
    {"OnBuildingsLoaded", {typeid(std::vector<std::shared_ptr<BuildingVo>>)}},
    {"OnBuildingAdded", {typeid(BuildingVo)}},
    {"OnBuildingRemoved", {typeid(BuildingVo)}},
    {"OnBuildingUpdated", {typeid(BuildingVo)}},
    {"OnGameStatusChanged", {typeid(GameStatus)}},
    {"OnPlayerCurrencyChanged", {typeid(PlayerCurrencyChangeArgs)}},
    {"OnPlayerCurrencyMaxCapacity", {}},
    {"OnPlayerCurrencyMaxItemCapacity", {typeid(CurrencyType)}},
    {"OnFreeNukeConsumableChanged", {typeid(std::int32_t)}},
    {"OnFreePlaneConsumableChanged", {typeid(std::int32_t)}},
    {"OnVideoCouponConsumableChanged", {typeid(std::int32_t)}},
    {"OnBucksConsumableChanged", {typeid(std::int64_t)}},
    {"OnAirSupportConsumableChanged", {typeid(std::int32_t)}},
    {"OnMagnetConsumableChanged", {typeid(std::int32_t)}},
    {"OnSupplyDropConsumableChanged", {typeid(std::int32_t)}},
};

// A callback is a single parameter whose whole signature is part of its type. Changing
// OnBuyProduct's callback from (bool, StoreProduct) to (bool) would therefore fail the comparison,
// even though the number of parameters stays at two.
const std::vector<ExpectedSignal> kIAPSignals = {
    {"Initialized", {}},
    {"OnPurchaseClick", {typeid(std::string), typeid(PurchaseType)}},
    {"UpdatedPurchases", {}},
    {"RestorePurchasesOnIos", {}},
    {"HandleRestoredPurchaseData", {typeid(std::vector<StoreProduct>)}},
    {"PurchaseNoAds", {typeid(std::string)}},
    {"PurchaseNoAdsPack", {}},
    {"PurchaseStarterPack", {}},
    {"PurchaseNuke", {}},
    {"PurchasePlane", {}},
    {"PurchaseExtraTag", {}},
    {"PurchaseVideoCoupons", {}},
    {"PurchaseVideoCouponsV3", {}},
    {"PurchaseStorageBoost", {}},
    {"PurchaseShopOffer", {typeid(std::string)}},
    {"PurchaseShopPack", {typeid(std::string)}},
    {"OnFreeNukePurchased", {}},
    {"OnFreePlanePurchased", {}},
    {"OnVideoCouponPurchased", {}},
    {"OnProductPurchased", {typeid(std::string)}},
    {"AfterPurchaseSuccess", {}},
    {"OnProductPurchasedWithItems",
     {typeid(std::string), typeid(InAppPurchasedReceivedItemContainer)}},
    {"OnPurchaseManagerInit", {}},
    {"OnBuyProduct", {typeid(std::string), typeid(std::function<void(bool, StoreProduct)>)}},
};

// LoadSceneResult and NewChestAnimationRequest appear here under their own types, although both
// are stored as a shared_ptr, as the static_asserts further down require.
const std::vector<ExpectedSignal> kGlobalSignals = {
    {"RewardedReduceChestCost", {typeid(std::int32_t)}},
    {"RewardedTimedClaim", {typeid(ProductItem)}},
    {"RewardedTimedClaimSuccess", {typeid(ProductItem)}},
    {"RewardedBoostChestReward", {typeid(std::vector<ProductItem>)}},
    {"RewardedOpenChestNow", {typeid(TimedChestType), typeid(std::function<void(bool)>)}},
    {"UpdateVisuals", {typeid(UpdateVisualEventType)}},
    {"ReduceAdCostResult", {typeid(std::int64_t)}},
    {"OnApplicationPause", {typeid(bool)}},
    {"OnApplicationFocus", {typeid(bool)}},
    {"OnApplicationExit", {}},
    {"OnApplicationInitialized", {}},
    {"OnStatChange", {typeid(StatTransaction)}},
    {"ItemEquipped", {typeid(EquipmentType)}},
    {"TryNewChestAnimation", {typeid(NewChestAnimationRequest)}},
    {"ChangeSection", {typeid(SectionType)}},
    {"OnSceneLoaded", {typeid(std::string)}},
    {"OnSceneLoadStart", {typeid(LoadSceneResult)}},
};

// Read each row from left to right; the order matters as much as in the one-per-line tables. Names
// are compared as exact text, so OnLevelInitilized has to be spelled here just as in the group.
const std::vector<ExpectedSignal> kLevelSignals = {
    {"InitializeCurrentLevel", {}}, {"OnLevelInitilized", {}}, {"LevelStart", {}},
    {"StartHandlers", {}},          {"LevelSuccess", {}},      {"LevelFail", {}},
    {"SwitchLevelContext", {}},     {"LoadGameFromEntry", {}}, {"SaveLevel", {}},
    {"ReadyToSwitchNextLevel", {}}, {"OnSectionComplete", {}}, {"OnNewSectionLoaded", {}},
};

const std::vector<ExpectedSignal> kMountSignals = {
    {"AttachCurrentPlayerMount", {}},
    {"DetachCurrentPlayerMount", {}},
    {"OnAttachCurrentPlayerMount", {typeid(BaseMount*)}},
    {"OnDetachCurrentPlayerMount", {typeid(BaseMount*)}},
    {"OnMountPurchased", {}},
    {"OnMountKilled", {typeid(BaseMount*)}},
    {"OnPlayerInsideMechSpawnZone", {}},
    {"OnPlayerOutsideMechSpawnZone", {}},
    {"OnMechAttachToPlayer", {}},
    {"OnMinigunAttachToPlayer", {}},
    {"OnMinigunMountKilled", {}},
};

const std::vector<ExpectedSignal> kCameraSignals = {
    {"PanInOutToObject", {typeid(Transform*)}},
    {"PanToObject", {typeid(Transform*)}},
    {"CutToObject", {typeid(Transform*)}},
    {"SwitchToPlayerCamera", {}},
    {"PanCloseToObject", {typeid(Transform*)}},
    {"FadeIn", {typeid(float)}},
    {"FadeOut", {typeid(float)}},
    {"SwitchToPlaneCamera", {}},
    {"OnPanInOutStarted", {}},
    {"OnPanInOutFinished", {}},
};

// Types are compared one by one in order, so LoadScene must take the string before the bool.
const std::vector<ExpectedSignal> kGameSignals = {
    {"StartGame", {}},
    {"OnContextDone", {}},
    {"LoadScene", {typeid(std::string), typeid(bool)}},
    {"UnloadScene", {typeid(std::string)}},
    {"OnSceneLoadProgress", {typeid(std::string), typeid(float)}},
    {"OnSceneUnloaded", {typeid(std::string)}},
    {"OnSceneUnloadStart", {typeid(std::string)}},
    {"OnSceneUnloadProgress", {typeid(std::string), typeid(float)}},
};

const std::vector<ExpectedSignal> kUISignals = {
    {"OnScreenEnabled", {typeid(std::string)}},
    {"OnScreenDisabled", {typeid(std::string)}},
    {"RateUs", {typeid(std::int32_t)}},
    {"OnAirSupportScreenVisible", {}},
    {"OnAirSupportScreenHidden", {}},
    {"OnCheckInternetConnectionClick", {}},
    {"OnExitToLobby", {}},
    {"PauseGame", {typeid(bool)}},
};

const std::vector<ExpectedSignal> kTutorialSignals = {
    {"ShowFirstTentTutorial", {}},   {"ShowRankAreaTutorial", {}},
    {"ShowCaptureFlagTutorial", {}}, {"UseNukeTutorial", {}},
    {"UseAirportTutorial", {}},      {"ShowStarterPackPromoterTutorial", {}},
};

const std::vector<ExpectedSignal> kDebuggerSignals = {
    {"OnSwitchLevelClick", {typeid(std::int32_t)}},
    {"OnSpawnAirSupportClick", {}},
    {"OnSpawnDropPodClick", {}},
    {"OnAttachMechMountClick", {}},
    {"OnClearAnyMountClick", {}},
};

const std::vector<ExpectedSignal> kAdSignals = {
    {"ShowRewarded", {typeid(std::string), typeid(bool), typeid(std::function<void(bool)>)}},
    {"OnInterShown", {}},
    {"OnRewardedShown", {}},
};

const std::vector<ExpectedSignal> kAnalyticsSignals = {
    {"OnUpgradeInteract", {typeid(InteractionArgs)}},
    {"OnUpgrade", {typeid(InteractionArgs)}},
    {"OnItemInteract", {typeid(ItemInteractArgs)}},
};

const std::vector<ExpectedSignal> kProjectileSignals = {
    {"SpawnProjectile", {typeid(ProjectileSpawnArgsVo)}},
    {"OnProjectileSpawned", {typeid(Vector3), typeid(WeaponType)}},
    {"OnProjectileHit", {typeid(Vector3), typeid(WeaponType)}},
};

const std::vector<ExpectedSignal> kLoadingScreenSignals = {
    {"SwitchScene", {typeid(std::string)}},
    {"ShowEarly", {}},
};

const std::vector<ExpectedSignal> kInputSignals = {
    {"OnJoystickAxis", {typeid(Vector2)}},
};
// What a walk found for one signal. The address points into the walked group, so it must not be
// used after the group is gone, while types is a copy of its own.
struct SeenSignal {
    std::string_view name;
    std::vector<std::type_index> types;
    const SignalBase* address;
    std::size_t listeners;
};

template <class Group>
std::vector<SeenSignal> Walk(Group& group) {
    std::vector<SeenSignal> seen;
    ForEachSignal(group, [&](std::string_view name, const SignalBase& signal) {
        const auto types = signal.GetTypes();
        seen.push_back({name, {types.begin(), types.end()}, &signal, signal.ListenerCount()});
    });
    return seen;
}

// Compares a group with its table by index, so two swapped signals fail even when both exist. The
// traces add the group and signal names to a failure, since the same lines run for all groups.
template <class Group>
void ExpectGroup(const char* groupName, const std::vector<ExpectedSignal>& expected) {
    SCOPED_TRACE(groupName);
    // The records in seen hold addresses inside this object, so it has to live until the loop is
    // done.
    const auto group = std::make_unique<Group>();
    const auto seen = Walk(*group);
    // The loop indexes seen up to expected.size(), so a shorter walk would be read past its end.
    // The assertion leaves only this function; the groups after it are still checked.
    ASSERT_EQ(seen.size(), expected.size());
    const auto* begin = reinterpret_cast<const char*>(group.get());
    // Null lets the first signal pass the ordering check, as it has no predecessor.
    const char* previous = nullptr;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(seen[i].name, expected[i].name);
        EXPECT_EQ(seen[i].types, expected[i].types);
        // Each signal is a live member of the group, empty, and they follow in declaration order.
        const auto* at = reinterpret_cast<const char*>(seen[i].address);
        // The address must lie from begin up to, but not including, begin + sizeof(Group). A
        // signal kept outside the group, such as a static one, would fail here.
        EXPECT_GE(at, begin);
        EXPECT_LT(at, begin + sizeof(Group));
        // Strictly greater, so a walk that visits the same member twice fails as well as one that
        // goes backwards.
        EXPECT_GT(at, previous);
        EXPECT_EQ(seen[i].listeners, 0u);
        previous = at;
    }
}

// A group is checked only if it has a line here, so a new one needs a table, a line here and a
// line in the two-context test below.
TEST(SignalCatalogue, EveryGroupHasItsSignalsInOrderWithTheirParameterTypes) {
    ExpectGroup<GameplaySignals>("GameplaySignals", kGameplaySignals);
    ExpectGroup<ModelSignals>("ModelSignals", kModelSignals);
    ExpectGroup<IAPSignals>("IAPSignals", kIAPSignals);
    ExpectGroup<GlobalSignals>("GlobalSignals", kGlobalSignals);
    ExpectGroup<LevelSignals>("LevelSignals", kLevelSignals);
    ExpectGroup<MountSignals>("MountSignals", kMountSignals);
    ExpectGroup<CameraSignals>("CameraSignals", kCameraSignals);
    ExpectGroup<GameSignals>("GameSignals", kGameSignals);
    ExpectGroup<UISignals>("UISignals", kUISignals);
    ExpectGroup<TutorialSignals>("TutorialSignals", kTutorialSignals);
    ExpectGroup<DebuggerSignals>("DebuggerSignals", kDebuggerSignals);
    ExpectGroup<AdSignals>("AdSignals", kAdSignals);
    ExpectGroup<AnalyticsSignals>("AnalyticsSignals", kAnalyticsSignals);
    ExpectGroup<ProjectileSignals>("ProjectileSignals", kProjectileSignals);
    ExpectGroup<LoadingScreenSignals>("LoadingScreenSignals", kLoadingScreenSignals);
    ExpectGroup<InputSignals>("InputSignals", kInputSignals);
}

// Payloads travel by value (a bound command gets its own copy) or, for requests that are
// answered through the record itself, by reference.
static_assert(std::is_same_v<Stored<CombatStatisticsArgs>, CombatStatisticsArgs>);
// A payload in this run is stored as its own type. Were one to become a shared_ptr, a command that
// changes its copy would also change what the others see.
static_assert(std::is_same_v<Stored<CurrencyMoveAnimationArgs>, CurrencyMoveAnimationArgs>);
static_assert(std::is_same_v<Stored<DeadUnitCurrencySpawnArgs>, DeadUnitCurrencySpawnArgs>);
static_assert(std::is_same_v<Stored<UnitCurrencySpawnArgs>, UnitCurrencySpawnArgs>);
static_assert(std::is_same_v<Stored<PlayerCurrencyChangeArgs>, PlayerCurrencyChangeArgs>);
static_assert(std::is_same_v<Stored<InteractionArgs>, InteractionArgs>);
static_assert(std::is_same_v<Stored<ItemInteractArgs>, ItemInteractArgs>);
static_assert(std::is_same_v<Stored<IndicateLocationArgs>, IndicateLocationArgs>);
static_assert(std::is_same_v<Stored<UnitClusterVo>, UnitClusterVo>);
static_assert(std::is_same_v<Stored<ProductItem>, ProductItem>);
// Listeners answer these three by writing into the record, so the sender has to hold the same
// object. Stored by value, the answer would be lost in a copy.
static_assert(std::is_same_v<Stored<InterstitialRequest>, std::shared_ptr<InterstitialRequest>>);
static_assert(std::is_same_v<Stored<LoadSceneResult>, std::shared_ptr<LoadSceneResult>>);
static_assert(
    std::is_same_v<Stored<NewChestAnimationRequest>, std::shared_ptr<NewChestAnimationRequest>>);

TEST(SignalCatalogue, ARequestReachesItsListenersAsTheSenderSRecord) {
    GameplaySignals gameplay;
    const auto request = std::make_shared<InterstitialRequest>();
    gameplay.SpawnAdDropBox.AddListener(
        [](const std::shared_ptr<InterstitialRequest>& heard) { heard->Finished = true; });
    gameplay.SpawnAdDropBox.Dispatch(request);
    // Read straight after Dispatch, so the listener must have run before Dispatch returned.
    EXPECT_TRUE(request->Finished);
}

// Holds two contexts of different types at once, so a group bound through both can be checked for
// being one object.
class SignalCatalogueContexts : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetTestContext<1>();
        ResetTestContext<2>();
        app = MVCContext::Create<TestContext<1>>(GameObject::Create("App"));
        level = MVCContext::Create<TestContext<2>>(GameObject::Create("Level"));
    }

    // Binds the group as every context does and checks that both contexts get one instance,
    // on which a dispatch made through the first reaches a listener added through the second.
    template <class Group>
    void ExpectShared(const char* groupName) {
        SCOPED_TRACE(groupName);
        const auto first =
            BindingExtension::BindCrossContextSingletonInstance<Group>(*app->injectionBinder());
        const auto second =
            BindingExtension::BindCrossContextSingletonInstance<Group>(*level->injectionBinder());
        // Compares the pointers, so two groups with equal content would not do. It stops here on
        // failure, since the dispatch check needs both to be one object.
        ASSERT_EQ(first, second);
        // The same object must also come out of an ordinary lookup in the second context, not just
        // out of the bind call.
        EXPECT_EQ(level->template GetComponent<Group>(), first);

        int heard = 0;
        // The parameters of each signal differ, so the lambda takes the signal as auto and the
        // listener takes any number of arguments and ignores them.
        ForEachSignal(*second, [&](std::string_view, auto& signal) {
            signal.AddListener([&heard](const auto&...) { ++heard; });
        });
        // Dispatching starts only after all listeners are in place. With one listener per signal,
        // DebuggerSignals and its five signals must bring heard to exactly 5; a signal not shared
        // would leave it lower and a doubled one would push it higher.
        ForEachSignal(*first, [](std::string_view, auto& signal) { DispatchEmpty(signal); });
        EXPECT_EQ(heard, static_cast<int>(SignalCount<Group>()));
    }

    // Deduces the parameter list from the signal and passes a value-initialised argument for each.
    // SpawnDropBoxAt gets a default Vector3, 0 and false; a raw pointer is null, and a payload
    // stored as a shared_ptr is an empty one. Only listeners that do not look into their arguments
    // can be used with it, and each stored type must be default constructible.
    template <class... A>
    static void DispatchEmpty(Signal<A...>& signal) {
        signal.Dispatch(Stored<A>{}...);
    }

    std::shared_ptr<MVCContext> app;
    std::shared_ptr<MVCContext> level;
};

// All groups are bound into the same two contexts, one after another, so the bindings of earlier
// groups are still there when later ones are checked.
TEST_F(SignalCatalogueContexts, TwoContextsBindingAGroupShareOneInstance) {
    ExpectShared<GameplaySignals>("GameplaySignals");
    ExpectShared<ModelSignals>("ModelSignals");
    ExpectShared<IAPSignals>("IAPSignals");
    ExpectShared<GlobalSignals>("GlobalSignals");
    ExpectShared<LevelSignals>("LevelSignals");
    ExpectShared<MountSignals>("MountSignals");
    ExpectShared<CameraSignals>("CameraSignals");
    ExpectShared<GameSignals>("GameSignals");
    ExpectShared<UISignals>("UISignals");
    ExpectShared<TutorialSignals>("TutorialSignals");
    ExpectShared<DebuggerSignals>("DebuggerSignals");
    ExpectShared<AdSignals>("AdSignals");
    ExpectShared<AnalyticsSignals>("AnalyticsSignals");
    ExpectShared<ProjectileSignals>("ProjectileSignals");
    ExpectShared<LoadingScreenSignals>("LoadingScreenSignals");
    ExpectShared<InputSignals>("InputSignals");
}

}  // namespace
}  // namespace sv::test
