/*
 * Loads the configuration assets that come from files, tests them singly and against one another,
 * and returns the faults as text lines. CheckDataPack opens a collector, loads the assets, hands
 * their pointers to PackCheck and copies the collected lines out at the end. Faults travel through
 * ConfigProblems::Report rather than return values, so one fault does not stop the rules after it.
 * PackCheck keeps pointers that may be null, and its checks test those they use. The checks share
 * one changing state, the placement names that CheckLayout gathers and CheckUnlocks reads, so
 * their order matters.
 */
#include "game/data/config/DataPackCheck.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "game/data/config/CD_EntityData.h"
#include "game/data/config/CD_HqBuildingPrices.h"
#include "game/data/config/CD_HqUnlockConfig.h"
#include "game/data/config/CD_LevelConfigData.h"
#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/config/CD_Ranks.h"
#include "game/data/config/CD_UnitWeaponConfig.h"
#include "game/data/config/CD_UpgradeConfig.h"
#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/config/ConfigAssets.h"
#include "game/data/config/ConfigProblems.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/config/ShopDataCheck.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/data/vo/UnitStackBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {

namespace {

// Not one of the ConfigAssetPaths, so no asset loader reads it; CheckLevelRewards parses the text
// itself.
constexpr std::string_view kLevelRewardPath = "Data/Config/level_reward_data";

// Resource paths carry no extension, while fault lines name the file, as ReadConfigAsset does.
std::string FileOf(std::string_view path) {
    return std::string(path) + ".json";
}

// Builds one step of a field path: At("levels", 3) gives "levels[3]". Indices count from 0, as in
// the JSON array.
std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// The loaded pack and the rules that join its assets. A missing asset has already been
// reported by its loader; the rules that need it are skipped.
class PackCheck {
public:
    using LoadedAssets = std::map<std::string, const Object*, std::less<>>;

    // Picks out the assets that several checks need. The map holds plain pointers and owns
    // nothing, so the loaded objects must outlive the check.
    explicit PackCheck(LoadedAssets loaded)
        : loaded_(std::move(loaded)),
          entities_(Loaded<CD_EntityData>(CD_EntityData::kPath)),
          pools_(Loaded<RD_PoolHelper>(RD_PoolHelper::kPath)),
          prices_(Loaded<CD_HqBuildingPrices>(CD_HqBuildingPrices::kPath)),
          weapons_(Loaded<CD_UnitWeaponConfig>(CD_UnitWeaponConfig::kPath)),
          layout_(Loaded<CD_PlayerHqConfig>(CD_PlayerHqConfig::kPath)) {}

    // CheckLayout has to run before CheckUnlocks: it fills placementNames_, and with the set still
    // empty every placement named by an unlock rule would be reported as unknown. The other checks
    // only read the loaded assets and do not depend on each other's results.
    void Run() {
        CheckEntityTemplates();
        CheckWeapons();
        CheckPrices();
        CheckLayout();
        CheckUnlocks();
        CheckRanks();
        CheckLevels();
        CheckRankReach();
        CheckUpgrades();
        CheckLevelRewards();
    }

private:
    // What the first load gave: an asset that failed is not loaded (and reported) again.
    template <class T>
    const T* Loaded(std::string_view path) const {
        // An absent path, a failed load stored as null and an object of another type all come out
        // as null, so callers need a single test. The map's transparent comparison lets a
        // string_view be looked up without building a string.
        const auto it = loaded_.find(path);
        return it == loaded_.end() ? nullptr : dynamic_cast<const T*>(it->second);
    }

    // A key the data refers to needs a template of the expected kind and a pool row.
    template <class TKind>
    void RequireTemplate(PoolKey key, std::string_view file, const std::string& where,
                         std::string_view kind) const {
        const std::string name = Enum<PoolKey>::ToString(key);
        // A missing entity table skips only the template half; the pool row below is still
        // required. Contains is asked before Get, so an absent template and one of the wrong kind
        // give different messages.
        if (entities_ != nullptr) {
            if (!entities_->Contains(key)) {
                ConfigProblems::Report(file, where, "no template for " + name);
            } else if (dynamic_cast<const TKind*>(entities_->Get(key).get()) == nullptr) {
                ConfigProblems::Report(file, where,
                                       "the template of " + name + " is not " + std::string(kind));
            }
        }
        RequirePoolRow(key, file, where);
    }

    // Without the pool table nothing is reported, as otherwise one file that failed to load would
    // produce a fault for every key in the pack.
    void RequirePoolRow(PoolKey key, std::string_view file, const std::string& where) const {
        if (pools_ == nullptr) {
            return;
        }
        for (const PoolHelperVo& row : pools_->List) {
            if (row.Key == key) {
                return;
            }
        }
        ConfigProblems::Report(file, where, "no pool row for " + Enum<PoolKey>::ToString(key));
    }

    void RequireWeapon(WeaponType type, std::string_view file, const std::string& where) const {
        // NONE passes without a row, so a field may name no weapon at all.
        if (weapons_ != nullptr && type != WeaponType::NONE && !weapons_->Weapons.contains(type)) {
            ConfigProblems::Report(file, where,
                                   "no weapon row for " + Enum<WeaponType>::ToString(type));
        }
    }

    // Tests only that the table has some entry. It does not compare its length with a number of
    // levels.
    template <class T>
    static void RequireNonEmpty(const std::vector<T>& table, std::string_view file,
                                const std::string& where) {
        if (table.empty()) {
            ConfigProblems::Report(file, where, "needs an entry per level");
        }
    }

    // Counts the price rows of one building type, the measure that unlock rules, rank pictures and
    // rank reach are compared with. It dereferences prices_ without a test, so callers check for
    // null first.
    std::size_t PriceRowCount(BuildingType type) const {
        std::vector<std::vector<CurrencyItemVo>> rows;
        prices_->AllPricesFor(type, rows);
        return rows.size();
    }

    void CheckEntityTemplates() const {
        if (entities_ == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_EntityData::kPath);
        for (std::size_t i = 0; i < entities_->entityDataList.size(); ++i) {
            const BgePair& row = entities_->entityDataList[i];
            const std::string where = At("entityDataList", i);
            // A row without a template has nothing further to test, and the lines below
            // dereference the value.
            if (!row.Value) {
                ConfigProblems::Report(file, where + ".Value", "a template is needed");
                continue;
            }
            // The key is stored twice, in the row and in the template, and the two must agree. The
            // pool row below is looked up by the row's key, so a mismatch is not reported a second
            // time as a missing pool.
            if (row.Value->poolKey != row.Key) {
                ConfigProblems::Report(file, where + ".Value.poolKey",
                                       Enum<PoolKey>::ToString(row.Value->poolKey) +
                                           " differs from the row's key " +
                                           Enum<PoolKey>::ToString(row.Key));
            }
            RequirePoolRow(row.Key, file, where + ".Key");
            CheckTemplateTables(*row.Value, file, where + ".Value");
        }
    }

    void CheckTemplateTables(const BaseGameEntityVo& entity, const std::string& file,
                             const std::string& where) const {
        // The first cast that succeeds decides which tables are tested and the rest are skipped. A
        // new type derived from one already listed must therefore be placed above its base, or its
        // own tables are never reached. Templates of other kinds pass without a table test.
        if (const auto* unit = dynamic_cast<const UnitVo*>(&entity)) {
            RequireNonEmpty(unit->unitStatsVo.healthLevels, file,
                            where + ".unitStatsVo.healthLevels");
            RequireWeapon(unit->weaponType, file, where + ".weaponType");
        } else if (const auto* airport = dynamic_cast<const AirportHqBuildingVo*>(&entity)) {
            RequireNonEmpty(airport->maxBombsPerLevel, file, where + ".maxBombsPerLevel");
        } else if (const auto* mount = dynamic_cast<const MountBuildingVo*>(&entity)) {
            RequireNonEmpty(mount->mountListPerLevel, file, where + ".mountListPerLevel");
            RequireNonEmpty(mount->mountPricesPerLevel, file, where + ".mountPricesPerLevel");
            // Level 0 is the unbuilt building: it sells nothing, so its price may be 0.
            for (std::size_t i = 1; i < mount->mountPricesPerLevel.size(); ++i) {
                RequirePositivePrice(mount->mountPricesPerLevel[i], file,
                                     where + "." + At("mountPricesPerLevel", i));
            }
        } else if (const auto* stack = dynamic_cast<const UnitStackBuildingVo*>(&entity)) {
            RequireNonEmpty(stack->maxUnitCountLevels, file, where + ".maxUnitCountLevels");
        } else if (const auto* nuke = dynamic_cast<const NukeBuildingVo*>(&entity)) {
            RequireNonEmpty(nuke->fireTimersInSeconds, file, where + ".fireTimersInSeconds");
        } else if (const auto* storage = dynamic_cast<const StorageHqBuildingVo*>(&entity)) {
            RequireNonEmpty(storage->maxCapacity, file, where + ".maxCapacity");
        } else if (const auto* spawner = dynamic_cast<const SpawnerBuildingVo*>(&entity)) {
            CheckSpawner(*spawner, file, where);
        }
    }

    // Walks two levels, groups and the units in them, and builds the field path on the way, such
    // as "entitiesToSpawn[1].units[0].unitKey" after the template's own path. An empty list is
    // reported once and its loop then does nothing.
    void CheckSpawner(const SpawnerBuildingVo& spawner, const std::string& file,
                      const std::string& where) const {
        RequireNonEmpty(spawner.entitiesToSpawn, file, where + ".entitiesToSpawn");
        for (std::size_t g = 0; g < spawner.entitiesToSpawn.size(); ++g) {
            const auto& units = spawner.entitiesToSpawn[g].units;
            const std::string group = where + "." + At("entitiesToSpawn", g);
            RequireNonEmpty(units, file, group + ".units");
            for (std::size_t u = 0; u < units.size(); ++u) {
                const std::string unit = group + "." + At("units", u);
                RequireTemplate<UnitVo>(units[u].unitKey, file, unit + ".unitKey", "a unit");
                RequireWeapon(units[u].overrideWeaponType, file, unit + ".overrideWeaponType");
                // Written as a negated "more than" so that NaN is reported too; "at most 0" would
                // let it through, since every ordered comparison with NaN is false.
                if (!(units[u].spawnInterval > 0.0f)) {
                    ConfigProblems::Report(file, unit + ".spawnInterval", "must be more than 0");
                }
            }
        }
    }

    // Zero counts as a fault just as a negative amount does, so a table where a free entry is
    // legal must leave that entry out before calling, as the mount prices do with level 0.
    static void RequirePositivePrice(std::int32_t amount, std::string_view file,
                                     const std::string& where) {
        if (amount <= 0) {
            ConfigProblems::Report(file, where, "a price is more than 0");
        }
    }

    void CheckWeapons() const {
        if (weapons_ == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_UnitWeaponConfig::kPath);
        const auto& list = weapons_->weaponList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = At("WeaponList", i);
            // An empty row is reported and passed over, because the tests below read through the
            // pointer. The index still counts it, so later rows keep their place in the file.
            if (!list[i]) {
                ConfigProblems::Report(file, where, "a weapon row is needed");
                continue;
            }
            // Negated for the same reason as the spawn interval: NaN fails the test as well.
            if (!(list[i]->fireDelay > 0.0f)) {
                ConfigProblems::Report(file, where + ".fireDelay", "must be more than 0");
            }
            // None means the weapon names no bullet, so no pool is required. Other keys need a
            // pool row only; whether a template exists is not asked here.
            if (list[i]->bulletKey != PoolKey::None) {
                RequirePoolRow(list[i]->bulletKey, file, where + ".bulletKey");
            }
        }
    }

    void CheckPrices() const {
        if (prices_ == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_HqBuildingPrices::kPath);
        for (std::size_t i = 0; i < prices_->hqBuildingPricesList.size(); ++i) {
            const auto& row = prices_->hqBuildingPricesList[i];
            const std::string where = At("hqBuildingPricesList", i);
            // An empty row yields this one line, and the loop below then has no amounts to test.
            if (row.Value.empty()) {
                ConfigProblems::Report(file, where + ".Value", "a level needs a price");
            }
            for (std::size_t c = 0; c < row.Value.size(); ++c) {
                RequirePositivePrice(row.Value[c].amount, file,
                                     where + "." + At("Value", c) + ".amount");
            }
        }
    }

    // Not const, unlike the other checks on loaded assets, because it records the placement names
    // for CheckUnlocks.
    void CheckLayout() {
        if (layout_ == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_PlayerHqConfig::kPath);
        const auto& placements = layout_->headquartersConfigVo.buildingPlacements;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const std::string where = "headquartersConfigVo." + At("buildingPlacements", i);
            if (placements[i].placementName.empty()) {
                // An empty name is reported but not stored, so an unlock rule that refers to an
                // empty name is reported as well.
                ConfigProblems::Report(file, where + ".placementName", "a placement needs a name");
            } else if (!placementNames_.insert(placements[i].placementName).second) {
                ConfigProblems::Report(file, where + ".placementName",
                                       "\"" + placements[i].placementName + "\" is used twice");
            }
            // Runs even when the name is at fault, so one pass shows both problems of a placement.
            RequireTemplate<HqBuildingVo>(placements[i].buildingPoolKey, file,
                                          where + ".buildingPoolKey", "a headquarters building");
        }
    }

    void CheckUnlocks() const {
        const auto* unlocks = Loaded<CD_HqUnlockConfig>(CD_HqUnlockConfig::kPath);
        if (unlocks == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_HqUnlockConfig::kPath);
        std::set<std::string, std::less<>> seen;
        for (std::size_t i = 0; i < unlocks->unlockConfig.size(); ++i) {
            const UnlockConfig& rule = unlocks->unlockConfig[i];
            const std::string where = At("unlockConfig", i);
            const std::string& name = rule.referencedBuildingPlacementName;
            // The later rule gets the fault, yet it is still checked in full below, so its other
            // errors come out in the same run.
            if (!seen.insert(name).second) {
                ConfigProblems::Report(file, where + ".referencedBuildingPlacementName",
                                       "\"" + name + "\" has rules twice");
            }
            RequirePlacement(name, file, where + ".referencedBuildingPlacementName");
            for (std::size_t r = 0; r < rule.requiredBuildings.size(); ++r) {
                RequirePlacement(rule.requiredBuildings[r], file,
                                 where + "." + At("requiredBuildings", r));
            }
            // Both lists are read by building level, so each needs as many entries as the type has
            // price rows. With 4 price rows a list of 3 is reported as "has 3 entries for the 4
            // price rows". A list that is too long is a fault as well. Without the price table
            // there is nothing to compare with.
            if (prices_ != nullptr) {
                const std::size_t levels = PriceRowCount(rule.buildingType);
                RequireLength(rule.buildingLevelsUnlockRank.size(), levels, rule.buildingType, file,
                              where + ".buildingLevelsUnlockRank");
                RequireLength(rule.buildingLevelsEnabledLevel.size(), levels, rule.buildingType,
                              file, where + ".buildingLevelsEnabledLevel");
            }
        }
    }

    void RequirePlacement(const std::string& name, std::string_view file,
                          const std::string& where) const {
        // If the layout did not load, the name set is empty for that reason alone, so the rule is
        // skipped instead of blaming every name.
        if (layout_ != nullptr && !placementNames_.contains(name)) {
            ConfigProblems::Report(file, where, "no placement named \"" + name + "\"");
        }
    }

    static void RequireLength(std::size_t length, std::size_t levels, BuildingType type,
                              std::string_view file, const std::string& where) {
        if (length != levels) {
            ConfigProblems::Report(file, where,
                                   "has " + std::to_string(length) + " entries for the " +
                                       std::to_string(levels) + " price rows of " +
                                       Enum<BuildingType>::ToString(type));
        }
    }

    void CheckRanks() const {
        const auto* ranks = Loaded<CD_Ranks>(CD_Ranks::kPath);
        if (ranks == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_Ranks::kPath);
        // Each price row of the rank area stands for one rank that needs a picture. Without a
        // price table the least that can be asked is one.
        const std::size_t needed = prices_ != nullptr ? PriceRowCount(BuildingType::RANK_AREA) : 1;
        for (const auto& [name, count] : {std::pair{"rankTextures", ranks->rankTextures.size()},
                                          std::pair{"rankSprites", ranks->rankSprites.size()}}) {
            // The maximum keeps the demand at one picture even if the price table has no row for
            // the rank area. With 5 rows, 4 sprites are a fault, while 6 are accepted: spare
            // pictures do no harm.
            if (count < std::max<std::size_t>(needed, 1)) {
                ConfigProblems::Report(file, name,
                                       "has " + std::to_string(count) + " ranks for the " +
                                           std::to_string(needed) + " rank area levels");
            }
        }
    }

    void CheckLevels() const {
        const auto* config = Loaded<CD_LevelConfigData>(CD_LevelConfigData::kPath);
        if (config == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_LevelConfigData::kPath);
        RequireTemplate<UnitVo>(config->playerPoolKey, file, "playerPoolKey", "a unit");
        std::set<std::string, std::less<>> setupNames;
        for (std::size_t i = 0; i < config->levelSetups.size(); ++i) {
            const CD_LevelSetupConfig& setup = *config->levelSetups[i];
            // A repeated setup name is a fault of the list, so it is reported against the level
            // configuration. The setup itself is still checked, and its own faults carry the name
            // of its own file.
            if (!setupNames.insert(setup.level).second) {
                ConfigProblems::Report(file, At("levelSetups", i),
                                       "a setup named \"" + setup.level + "\" comes earlier");
            }
            // A setup listed twice is checked twice with identical lines, which the collector
            // keeps only once.
            CheckSetup(setup, FileOf(config->levelSetups[i].path));
        }
    }

    // The rank rises only through the rank area, one level at a time: every level's required
    // rank must be reachable under the area's unlock rule and prices by the time it is played.
    void CheckRankReach() const {
        const auto* config = Loaded<CD_LevelConfigData>(CD_LevelConfigData::kPath);
        const auto* unlocks = Loaded<CD_HqUnlockConfig>(CD_HqUnlockConfig::kPath);
        if (config == nullptr || unlocks == nullptr || prices_ == nullptr) {
            return;
        }
        // The first rule for the rank area is the one used, and its position is kept as text for
        // the messages. If there is none, the pointer stays null and only the price rows limit the
        // rank.
        const UnlockConfig* rule = nullptr;
        std::string ruleAt;
        for (std::size_t i = 0; i < unlocks->unlockConfig.size() && rule == nullptr; ++i) {
            if (unlocks->unlockConfig[i].buildingType == BuildingType::RANK_AREA) {
                rule = &unlocks->unlockConfig[i];
                ruleAt = FileOf(CD_HqUnlockConfig::kPath) + " " + At("unlockConfig", i);
            }
        }
        const std::size_t priceRows = PriceRowCount(BuildingType::RANK_AREA);
        int levelIndex = 0;  // among the valid levels, as the campaign counts them
        for (std::size_t i = 0; i < config->levels.size(); ++i) {
            const LevelVo& level = config->levels[i];
            // Invalid levels are neither checked nor counted. In a list of valid, invalid, valid,
            // the third entry has level index 1, while the fault line still names it by its place
            // in the file, "levels[2]".
            if (!level.isValid) {
                continue;
            }
            // Replays the climb from rank 0 for each level: a required rank of 3 tests the steps
            // from 0, 1 and 2. Testing all steps against the current level index is enough,
            // because an upgrade enabled on an earlier level stays enabled on later ones. A
            // required rank of 0 has no step to test.
            for (int rank = 0; rank < level.requiredRankToFinishLevel; ++rank) {
                const std::string why = RankAreaStop(rule, ruleAt, priceRows, rank, levelIndex);
                if (!why.empty()) {
                    ConfigProblems::Report(FileOf(CD_LevelConfigData::kPath),
                                           At("levels", i) + ".requiredRankToFinishLevel",
                                           "rank " + std::to_string(level.requiredRankToFinishLevel) +
                                               " of " + level.levelId + " cannot be reached: " + why);
                    // Ranks rise one at a time, so the first blocked step closes off all those
                    // above it. One line per level is enough.
                    break;
                }
            }
            ++levelIndex;
        }
    }

    // Why the rank area at level `rank` cannot rise on the level of that index ("" when it can).
    static std::string RankAreaStop(const UnlockConfig* rule, const std::string& ruleAt,
                                    std::size_t priceRows, int rank, int levelIndex) {
        const std::string from = "the rank area at level " + std::to_string(rank);
        // Going from level `rank` to the next needs a price row at index rank + 1. With 5 rows the
        // step from 3 to 4 passes, and the step from 4 stops since 4 + 1 is not below 5. Adding on
        // the left avoids subtracting from an unsigned count that may be 0.
        if (static_cast<std::size_t>(rank) + 1 >= priceRows) {
            return from + " has no price row for the next level";
        }
        if (rule == nullptr) {
            return {};
        }
        // Gives the list's entry for this rank, or nothing when the list is too short, so the
        // messages can tell a missing entry from one that is too high.
        const auto entry = [rank](const std::vector<std::int32_t>& list) {
            return static_cast<std::size_t>(rank) < list.size() ? std::optional(list[rank]) : std::nullopt;
        };
        // Nothing but the area raises the rank, so an area first visible at rank 1 could never be
        // used by a player at rank 0.
        if (rule->visibleAtPlayerRank > rank) {
            return from + " is hidden (" + ruleAt + ".visibleAtPlayerRank " +
                   std::to_string(rule->visibleAtPlayerRank) + ")";
        }
        // An empty list sets no limit, whereas a list that ends too early blocks the step. With 0,
        // 1, 3 the step from rank 1 passes, the step from 2 stops because 3 is above 2, and the
        // step from 3 stops as "missing".
        if (!rule->buildingLevelsUnlockRank.empty()) {
            const auto needed = entry(rule->buildingLevelsUnlockRank);
            if (!needed || *needed > rank) {
                return from + " is locked (" + ruleAt + "." + At("buildingLevelsUnlockRank", rank) +
                       (needed ? " " + std::to_string(*needed) : std::string(" missing")) + ")";
            }
        }
        // The same reading of the list, but compared with the level index instead of the rank.
        // With 0, 2, 5 the step from rank 2 stops on level index 4 and passes from index 5
        // onwards.
        if (!rule->buildingLevelsEnabledLevel.empty()) {
            const auto enabledFrom = entry(rule->buildingLevelsEnabledLevel);
            if (!enabledFrom || *enabledFrom > levelIndex) {
                return from + " offers no upgrade on level index " + std::to_string(levelIndex) + " (" +
                       ruleAt + "." + At("buildingLevelsEnabledLevel", rank) +
                       (enabledFrom ? " " + std::to_string(*enabledFrom) : std::string(" missing")) + ")";
            }
        }
        return {};
    }

    void CheckSetup(const CD_LevelSetupConfig& setup, const std::string& file) const {
        const LevelSetupVo& layout = setup.levelSetup;
        // Asks the scene registry by name, so scenes have to be registered before the check runs.
        if (!SceneManager::IsSceneRegistered(layout.sceneName)) {
            ConfigProblems::Report(file, "levelSetup.sceneName",
                                   "no scene named \"" + layout.sceneName + "\"");
        }
        if (layout.sectionStartPositions.empty()) {
            ConfigProblems::Report(file, "levelSetup.sectionStartPositions",
                                   "a level needs a section");
        }
        if (layout.enemyPlacements.empty()) {
            ConfigProblems::Report(file, "levelSetup.enemyPlacements", "a level needs enemies");
        }
        for (std::size_t i = 0; i < layout.enemyPlacements.size(); ++i) {
            const EnemyPlacement& enemy = layout.enemyPlacements[i];
            const std::string where = "levelSetup." + At("enemyPlacements", i);
            RequireTemplate<UnitVo>(enemy.enemyPoolKey, file, where + ".enemyPoolKey", "a unit");
            RequireWeapon(enemy.overrideUnitWeapon, file, where + ".overrideUnitWeapon");
            // Valid sections run from 0 to one below the number of start positions: with 3
            // positions, 2 passes and 3 is reported. Negative values are caught before the cast to
            // an unsigned type. If there are no positions at all, every enemy is reported in
            // addition to the missing section.
            if (enemy.sectionIndex < 0 || static_cast<std::size_t>(enemy.sectionIndex) >=
                                              layout.sectionStartPositions.size()) {
                ConfigProblems::Report(
                    file, where + ".sectionIndex",
                    "section " + std::to_string(enemy.sectionIndex) + " has no start position");
            }
        }
    }

    void CheckUpgrades() const {
        const auto* upgrades = Loaded<CD_UpgradeConfig>(CD_UpgradeConfig::kPath);
        if (upgrades == nullptr) {
            return;
        }
        const std::string file = FileOf(CD_UpgradeConfig::kPath);
        const auto& data = upgrades->upgradeVo.upgradeData;
        for (std::size_t i = 0; i < data.size(); ++i) {
            const std::string where = "upgradeVo." + At("upgradeData", i);
            for (std::size_t p = 0; p < data[i].priceConfig.size(); ++p) {
                RequirePositivePrice(data[i].priceConfig[p].amount, file,
                                     where + "." + At("priceConfig", p) + ".amount");
            }
            const std::string& image = data[i].upgradeImage;
            // An empty path is allowed and means there is no image to test. Any other path is
            // really loaded, so a path that leads to an asset of another type is caught as well as
            // a missing one.
            if (!image.empty() && Resources::Load<SpriteAsset>(image) == nullptr) {
                ConfigProblems::Report(file, where + ".upgradeImage",
                                       "\"" + image + "\" is not a loadable SpriteAsset");
            }
        }
    }

    // Static, as it needs none of the loaded assets. Its faults gather in a FileProblems of its
    // own, since ReadConfigJson writes its read errors there.
    static void CheckLevelRewards() {
        FileProblems problems(FileOf(kLevelRewardPath));
        const std::optional<Json> json = detail::ReadConfigJson(kLevelRewardPath, problems);
        if (json) {
            // A text whose top level is not an object gets the end iterator, so it meets the same
            // report as an object without the key. The end test must stay first below, because the
            // iterator is dereferenced after it.
            const auto rewards = json->is_object() ? json->find("LevelRewards") : json->end();
            if (rewards == json->end() || !rewards->is_array() || rewards->empty()) {
                problems.Warn("LevelRewards", "needs at least one reward");
            } else {
                for (std::size_t i = 0; i < rewards->size(); ++i) {
                    const Json& reward = (*rewards)[i];
                    const auto chest =
                        reward.is_object() ? reward.find("ChestReward") : reward.end();
                    // The order of these tests matters: the iterator is read only once it is known
                    // to point at a value, and get_ref throws for a value that is not a string.
                    // The last test accepts just the names the enum can parse.
                    if (chest == reward.end() || !chest->is_string() ||
                        !Enum<TimedChestType>::Parse(chest->get_ref<const std::string&>())) {
                        problems.Warn(At("LevelRewards", i) + ".ChestReward",
                                      "expected None, Common, Rare or Epic");
                    }
                }
            }
        }
        // Outside the branch above, so that a missing or unreadable file is reported too.
        problems.ReportAll();
    }

    // Must stay the first member. Members are initialised in the order they are declared, and the
    // pointers below are looked up in this map.
    LoadedAssets loaded_;
    const CD_EntityData* entities_;
    const RD_PoolHelper* pools_;
    const CD_HqBuildingPrices* prices_;
    const CD_UnitWeaponConfig* weapons_;
    const CD_PlayerHqConfig* layout_;
    // Filled by CheckLayout and empty until then; holds each name that is not empty once.
    std::set<std::string, std::less<>> placementNames_;
};

}  // namespace

std::vector<std::string> CheckDataPack() {
    // Has to exist before the first load, because the loaders report their faults while loading
    // and the collector keeps only what arrives during its lifetime.
    ConfigProblems::Collector collector;
    PackCheck::LoadedAssets loaded;
    for (const std::string& path : ConfigAssetPaths()) {
        // A failed load is stored as null under its path, so PackCheck sees the asset as missing
        // and does not try it again.
        loaded.emplace(path, Resources::LoadObject(path));
    }
    PackCheck check(std::move(loaded));
    check.Run();
    CheckShopData();
    // The lines are copied into the result before the collector is destroyed, so the caller's list
    // does not depend on it. An empty list means that no fault was reported.
    return collector.lines();
}

}  // namespace sv
