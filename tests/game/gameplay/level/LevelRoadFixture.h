/*
 * Builds a small level world for tests: hand-filled configuration on one side, the saved models of
 * the game on the other, both joined in the injection binder of one context. SetUp serves the base
 * layout, fills the level and the templates, creates the context and binds everything; a test then
 * starts commands with Run and looks at the models through the fixture's pointers. The
 * configuration fakes answer from public containers, so a test shapes the level by changing those.
 * The bound saved models, the purchase fake and the analytics fake are given one store, whose list
 * of written keys shows the order of a save across them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/MVCContext.h"
#include "game/data/services/EntityIdSource.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/models/BossRewardedModel.h"
#include "game/data/models/BuildingUnlockHistoryModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "tests/game/data/models/HqModelTestSupport.h"
#include "tests/game/gameplay/level/FakeGameModel.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {

// A memory store that notes every key written, in order.
class RecordingSaveStore : public MemorySaveStore {
public:
    // The key is noted before the failure check, so a refused write appears in `written` as well.
    // With failOn set to "iap_model", saving that key adds it to the list, marks the batch as
    // failed and returns false without storing the text; other keys still go through.
    bool SaveText(std::string_view key, std::string_view text) override {
        written.emplace_back(key);
        if (failOn == key) {
            MarkBatchFailed();
            return false;
        }
        return MemorySaveStore::SaveText(key, text);
    }
    std::vector<std::string> written;
    // A write of this key fails.
    std::string failOn;
};

class FakeLevelConfig : public ILevelConfigDataModel {
public:
    PoolKey GetPlayerPoolKey() override { return PoolKey::PlayerPrefab; }
    // Clamps instead of wrapping round: with two levels, index 5 gives levels[1] and index -3
    // gives levels[0]. At least one level must be present, since with none `last` is -1, which is
    // no valid upper bound for a clamp from 0.
    const LevelVo& GetLevelCycled(std::int32_t levelIndex) override {
        const auto last = static_cast<std::int32_t>(levels.size()) - 1;
        return levels[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
    }
    // Goes through the clamped level, so an index past the end yields the setup of the last level.
    const LevelSetupVo& GetLevelSetup(std::int32_t index) override {
        return GetLevelSetup(GetLevelCycled(index).levelSetupName);
    }
    // The name must be a key of `setups`; an unknown one makes at() throw std::out_of_range.
    const LevelSetupVo& GetLevelSetup(std::string_view name) override {
        return setups.at(std::string(name));
    }
    // Reports for every type that there is no weapon, and clears the caller's pointer so that no
    // earlier value survives the call.
    bool GetWeaponConfig(WeaponType, std::shared_ptr<WeaponVo>& weapon) override {
        weapon = nullptr;
        return false;
    }

    // Each level names its setup through levelSetupName, so a level added here needs an entry of
    // that name in `setups`. GetLevelCycled hands out references into this vector, and adding a
    // level may leave them dangling.
    std::vector<LevelVo> levels;
    std::map<std::string, LevelSetupVo> setups;
};

class FakePriceConfig : public IHqPriceConfigModel {
public:
    // The result is overwritten in either case. A type that is missing and a type entered with an
    // empty list both give false and an empty result.
    bool GetAllPriceFor(BuildingType type,
                        std::vector<std::vector<CurrencyItemVo>>& result) override {
        const auto it = prices.find(type);
        result = it == prices.end() ? std::vector<std::vector<CurrencyItemVo>>{} : it->second;
        return !result.empty();
    }
    std::map<BuildingType, std::vector<std::vector<CurrencyItemVo>>> prices;
};

class FakeUnlockConfig : public IHqUnlockConfigModel {
public:
    // A name without an entry gives a default UnlockConfig, not an error, so a misspelt name in a
    // test goes unnoticed here.
    UnlockConfig GetRequirements(std::string_view name) override {
        const auto it = configs.find(std::string(name));
        return it == configs.end() ? UnlockConfig{} : it->second;
    }
    // Reads a separate list that `configs` does not feed: an entry put there is found by
    // GetRequirements but does not show up here.
    const std::vector<UnlockConfig>& GetAllRequirements() override { return all_; }
    std::map<std::string, UnlockConfig> configs;

private:
    std::vector<UnlockConfig> all_;
};

// A saved model of the store that writes one key of its own.
template <class Interface>
class KeyedFakeModel : public Interface {
public:
    KeyedFakeModel(std::shared_ptr<ISaveStore> store, std::string key)
        : store_(std::move(store)), key_(std::move(key)) {}
    bool HasSavedProgress() const override { return store_->HasKey(key_); }
    // Writes one more than the last loaded value and leaves `saved` as it is. From a fresh start
    // two saves both write 1; after a Load has set `saved` to 1, the next save writes 2. The
    // stored number therefore grows by save-and-load rounds, not by saves.
    void Save() override { store_->Save(key_, saved + 1); }
    void Load() override {
        // A missing key loads as 0, the same value a new model starts with; HasSavedProgress tells
        // the two apart.
        saved = store_->Load(key_, 0);
        ++loads;
    }
    // Removes the record but keeps `saved`, so a Save straight after a Clear writes the old value
    // plus one, not 1.
    void Clear() override {
        store_->DeleteKey(key_);
        ++clears;
    }

    int saved = 0;
    int loads = 0;
    int clears = 0;

protected:
    std::shared_ptr<ISaveStore> store_;
    std::string key_;
};

class FakeAnalyticsModel : public KeyedFakeModel<IAnalyticsModel> {
public:
    using KeyedFakeModel::KeyedFakeModel;
    // Both questions are answered with no and the setters drop what they are told, so every
    // interaction and update looks like the first one.
    bool HasInteractedBefore(const std::string&) const override { return false; }
    void SetInteracted(const std::string&) override {}
    bool HasUpdatedBefore(const std::string&) const override { return false; }
    void SetUpdated(const std::string&) override {}
};

// The fresh-install purchase model, writing one key of its own at a save point.
class FakeIAPModel : public IAPModel {
public:
    // On `store` from the start: tests change its counters before any context injects it.
    FakeIAPModel(std::shared_ptr<ISaveStore> store, std::string key)
        : store_(std::move(store)), key_(std::move(key)) {
        // A local binder, gone when the constructor returns, injects the store into the base
        // model. ISaveStore is the one binding it offers.
        InjectionBinder own;
        own.Bind<ISaveStore>().ToValue(store_);
        own.Inject(*this);
    }
    // Stores the running number of saves: 1 the first time, 2 the second. Load just counts its
    // calls and reads nothing back, so a new instance over the same store starts again at 1.
    void Save() override { store_->Save(key_, ++saves); }
    void Load() override { ++loads; }

    int saves = 0;
    int loads = 0;

private:
    std::shared_ptr<ISaveStore> store_;
    std::string key_;
};

// Templates by pool key; the player's is missing for the next `missingPlayerLookups` asks.
class LevelEntityData : public FakeEntityData {
public:
    // With missingPlayerLookups at 2, the first two asks for the player return null and the third
    // reaches the template. Asks for other keys neither fail nor use up the count.
    std::shared_ptr<BaseGameEntityVo> GetDataFor(PoolKey poolKey) override {
        if (poolKey == PoolKey::PlayerPrefab && missingPlayerLookups > 0) {
            --missingPlayerLookups;
            return nullptr;
        }
        return FakeEntityData::GetDataFor(poolKey);
    }
    int missingPlayerLookups = 0;
};

// A level context's bindings over real saved models and a recording store: a headquarters
// of dispenser, storage box and rank area, a player and two enemy kinds.
class LevelRoadTest : public SdkFixture {
protected:
    // Ties the level to its setup: SetUp uses it both as the level's levelSetupName and as the key
    // in `setups`.
    static constexpr const char* kLayout = "Layout_1";

    // The layout, the level and the templates are in place before BindAll, because BindAll already
    // creates the saved models. The log sink is added ahead of all this, so lines logged during
    // the set-up are captured too.
    void SetUp() override {
        SdkFixture::SetUp();
        Debug::AddSink(log);
        ServeHqLayout();
        levelConfig->levels.push_back(Level(kLayout));
        levelConfig->setups[kLayout] = Layout();
        AddTemplates();
        context = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        BindAll(*context->injectionBinder());
        status().SetValue(GameStatus::ON_IDLE);
    }
    // The context goes first, while the sink still listens and the layout is still served. The
    // model pointers of the fixture are not reset here, so those models live on until the fixture
    // itself is destroyed. The layout has to be unregistered because it was registered through a
    // static call and would otherwise outlast the test.
    void TearDown() override {
        context.reset();
        Debug::RemoveSink(log);
        Resources::Unregister(CD_PlayerHqConfig::kPath);
        SdkFixture::TearDown();
    }

    static LevelVo Level(std::string layout) {
        LevelVo level;
        level.isValid = true;
        level.levelSetupName = std::move(layout);
        level.requiredRankToFinishLevel = -1;
        return level;
    }
    // Three sections; enemies in 0 (a soldier and a non-combat wall) and 2 (a soldier).
    static LevelSetupVo Layout() {
        LevelSetupVo layout;
        layout.sceneName = "Level_1";
        layout.sectionStartPositions = {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}};
        for (const auto& [key, section] :
             std::vector<std::pair<PoolKey, int>>{{PoolKey::Solider_Rifle_E, 0},
                                                  {PoolKey::Unit_Static_Wall_1, 0},
                                                  {PoolKey::Solider_Rifle_E, 2}}) {
            EnemyPlacement placement;
            placement.enemyPoolKey = key;
            placement.sectionIndex = section;
            // The x position is the number of placements added so far, so the three enemies stand
            // at x 0, 1 and 2, all at z 5 from their section's start, and no two share a local
            // position.
            placement.localPosition = {1.0f * static_cast<float>(layout.enemyPlacements.size()), 0,
                                       5};
            layout.enemyPlacements.push_back(placement);
        }
        DropPlacement drop;
        drop.greyTagCount = 7;
        layout.dropPlacements.push_back(drop);
        return layout;
    }

    // Registers a factory that builds a new config on each call. The pool keys used here need a
    // matching entry in AddTemplates; a building added to one list belongs in the other too.
    void ServeHqLayout() {
        Resources::ReplaceAsset(CD_PlayerHqConfig::kPath, [] {
            auto config = std::make_unique<CD_PlayerHqConfig>();
            auto& placements = config->headquartersConfigVo.buildingPlacements;
            for (const auto& [name, key, z] : std::vector<std::tuple<std::string, PoolKey, float>>{
                     {"Dispenser", PoolKey::HQ_Dispanser_1, 10.0f},
                     {"StorageBox", PoolKey::HQ_StorageBox_1, 20.0f},
                     {"RankArea", PoolKey::HQ_RankArea_1, 40.0f}}) {
                BuildingPlacement placement;
                placement.placementName = name;
                placement.buildingPoolKey = key;
                placement.localPosition = {10.0f, 0.0f, z};
                placement.localScale = {1, 1, 1};
                placements.push_back(placement);
            }
            return config;
        });
    }

    // Vo decides the concrete type behind the shared template, which is how the storage box gets
    // its StorageHqBuildingVo. A second call with the same key replaces the first template.
    template <class Vo>
    void AddBuildingTemplate(PoolKey key, BuildingType type) {
        auto vo = std::make_shared<Vo>();
        vo->buildingType = type;
        vo->poolKey = key;
        entityData->templates[key] = vo;
    }
    // Every unit of team 0 is marked as controlled by the player, so a friendly soldier added this
    // way needs that flag cleared afterwards.
    void AddUnitTemplate(PoolKey key, int team, bool combat) {
        auto vo = std::make_shared<UnitVo>();
        vo->name = Enum<PoolKey>::ToString(key);
        vo->team = team;
        vo->poolKey = key;
        vo->isCombatUnit = combat;
        vo->unitStatsVo.maxHealth = 100;
        vo->unitStatsVo.SetCurrentHealth(100);
        vo->unitStatsVo.isControlledByPlayer = team == 0;
        entityData->templates[key] = vo;
    }
    void AddTemplates() {
        AddBuildingTemplate<HqBuildingVo>(PoolKey::HQ_Dispanser_1, BuildingType::DISPENSER);
        AddBuildingTemplate<StorageHqBuildingVo>(PoolKey::HQ_StorageBox_1,
                                                 BuildingType::STORAGE_BOX);
        AddBuildingTemplate<HqBuildingVo>(PoolKey::HQ_RankArea_1, BuildingType::RANK_AREA);
        AddUnitTemplate(PoolKey::PlayerPrefab, 0, true);
        AddUnitTemplate(PoolKey::Solider_Rifle_E, 1, true);
        AddUnitTemplate(PoolKey::Unit_Static_Wall_1, 1, false);
    }

    // The ready-made values are bound first and the saved models last, since BindSavedModels
    // immediately asks the binder for instances and what those inject must be there by then.
    void BindAll(InjectionBinder& binder) {
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store));
        binder.Bind<IPlayerPrefs>().ToValue(std::shared_ptr<IPlayerPrefs>(prefs));
        binder.Bind<IRandom>().ToValue(std::shared_ptr<IRandom>(random));
        binder.Bind<IGameModel>().ToValue(std::shared_ptr<IGameModel>(gameModel));
        binder.Bind<ILevelConfigDataModel>().ToValue(
            std::shared_ptr<ILevelConfigDataModel>(levelConfig));
        binder.Bind<IEntityDataModel>().ToValue(std::shared_ptr<IEntityDataModel>(entityData));
        binder.Bind<IHqPriceConfigModel>().ToValue(
            std::shared_ptr<IHqPriceConfigModel>(priceConfig));
        binder.Bind<IHqUnlockConfigModel>().ToValue(
            std::shared_ptr<IHqUnlockConfigModel>(unlockConfig));
        binder.Bind<IIAPModel>().ToValue(std::shared_ptr<IIAPModel>(iap));
        binder.Bind<IAnalyticsModel>().ToValue(std::shared_ptr<IAnalyticsModel>(analytics));
        binder.Bind<LevelSignals>().ToValue(levelSignals);
        binder.Bind<GameplaySignals>().ToValue(gameplaySignals);
        binder.Bind<ModelSignals>().ToValue(modelSignals);
        binder.Bind<GameSignals>().ToValue(gameSignals);
        binder.Bind<GlobalSignals>().ToValue(globalSignals);
        binder.Bind<ScreenSignals>().ToValue(screenSignals);
        BindSavedModels(binder);
    }
    // Models of a new run over the same store.
    void BindSavedModels(InjectionBinder& binder) {
        // For a second run, pass a new binder that already holds the store and the other values;
        // this method binds just the models and the id source. It also points the fixture's
        // members at the new instances, so a test that wants to compare with the old ones must
        // keep its own pointers beforehand.
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<IRuntimeBuildingModel>().To<RuntimeBuildingModel>().ToSingleton();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<IUnitStackModel>().To<UnitStackModel>().ToSingleton();
        binder.Bind<IRuntimeLevelDataModel>().To<RuntimeLevelDataModel>().ToSingleton();
        binder.Bind<IBuildingUnlockHistoryModel>().To<BuildingUnlockHistoryModel>().ToSingleton();
        binder.Bind<IBossRewardedModel>().To<BossRewardedModel>().ToSingleton();
        binder.Bind<EntityIdSource>().ToSingleton();
        // As singletons these are the same objects the binder injects elsewhere. The building
        // model and the boss reward model have no member here and must be fetched from the binder.
        units = binder.GetInstance<IRuntimeUnitModel>();
        hq = binder.GetInstance<IRuntimeHqModel>();
        player = binder.GetInstance<IPlayerModel>();
        stacks = binder.GetInstance<IUnitStackModel>();
        levelData = binder.GetInstance<IRuntimeLevelDataModel>();
        unlocks = binder.GetInstance<IBuildingUnlockHistoryModel>();
    }

    // Uses the command binder of `context`, even after BindSavedModels has filled the members from
    // another binder.
    template <class TCommand, class... A>
    void Run(A&&... values) {
        context->commandBinder->RunCommand<TCommand>(std::forward<A>(values)...);
    }
    RD_GameStatus& status() { return gameModel->status; }
    // Returns a copy: changing it leaves levelConfig untouched.
    std::shared_ptr<LevelVo> FirstLevel() const {
        return std::make_shared<LevelVo>(levelConfig->levels.front());
    }
    std::shared_ptr<HqBuildingVo> Building(BuildingType type) const {
        return hq->GetBuildingByType(type);
    }
    // The base from the layout, at the current section's start.
    void BuildBase();

    // Must stay declared before `iap` and `analytics`, whose initialisers take it; members are
    // initialised in the order of their declaration.
    std::shared_ptr<RecordingSaveStore> store = std::make_shared<RecordingSaveStore>();
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    // The fixed seed gives each test the same sequence of random numbers.
    std::shared_ptr<Pcg32Random> random = std::make_shared<Pcg32Random>(7);
    std::shared_ptr<FakeGameModel> gameModel = std::make_shared<FakeGameModel>();
    std::shared_ptr<FakeLevelConfig> levelConfig = std::make_shared<FakeLevelConfig>();
    std::shared_ptr<LevelEntityData> entityData = std::make_shared<LevelEntityData>();
    std::shared_ptr<FakePriceConfig> priceConfig = std::make_shared<FakePriceConfig>();
    std::shared_ptr<FakeUnlockConfig> unlockConfig = std::make_shared<FakeUnlockConfig>();
    std::shared_ptr<FakeIAPModel> iap = std::make_shared<FakeIAPModel>(store, "iap_model");
    std::shared_ptr<FakeAnalyticsModel> analytics =
        std::make_shared<FakeAnalyticsModel>(store, "analytics_model");
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<GameplaySignals> gameplaySignals = std::make_shared<GameplaySignals>();
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<GameSignals> gameSignals = std::make_shared<GameSignals>();
    std::shared_ptr<GlobalSignals> globalSignals = std::make_shared<GlobalSignals>();
    std::shared_ptr<ScreenSignals> screenSignals = std::make_shared<ScreenSignals>();
    std::shared_ptr<CapturingLogSink> log = std::make_shared<CapturingLogSink>();
    std::shared_ptr<MVCContext> context;

    // Null until SetUp has run BindSavedModels, then the models of the binder passed last.
    std::shared_ptr<IRuntimeUnitModel> units;
    std::shared_ptr<IRuntimeHqModel> hq;
    std::shared_ptr<IPlayerModel> player;
    std::shared_ptr<IUnitStackModel> stacks;
    std::shared_ptr<IRuntimeLevelDataModel> levelData;
    std::shared_ptr<IBuildingUnlockHistoryModel> unlocks;
};

}  // namespace sv::test
