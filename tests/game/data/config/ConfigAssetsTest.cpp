/*
 * Reads game configuration from JSON text, turns it into typed assets and checks both the data and
 * the reported problems. The level tests work on objects built in code, while the file tests write
 * a JSON file into a temporary folder and read it with ReadConfigAsset or through the resource
 * registry. A read result carries the asset and its problems side by side: fatal problems leave
 * the asset null, lesser ones are reported while the rest loads. Assets that a file refers to by
 * path must be registered before that file is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/CD_EntityData.h"
#include "game/data/config/CD_HqBuildingPrices.h"
#include "game/data/config/CD_LevelConfigData.h"
#include "game/data/config/CD_SoundList.h"
#include "game/data/config/CD_UnitWeaponConfig.h"
#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/config/FootSoldierMeshMap.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

// Builds a mesh with nothing but a name, which is enough because the tests below identify meshes
// by name.
std::shared_ptr<Mesh> NamedMesh(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    return mesh;
}

// The setup name may be left out, since the tests on level cycling never look up a setup.
LevelVo Level(std::string id, bool valid, std::string setup = "") {
    LevelVo level;
    level.levelId = std::move(id);
    level.isValid = valid;
    level.levelSetupName = std::move(setup);
    return level;
}

// The index counts valid levels only. B is skipped, so the list is A, C and index 1 means C. Index
// 5 is held to the last entry and -3 to the first.
TEST(ConfigAssetsLevels, CycledLevelsAreTheValidOnesClampedToTheirRange) {
    CD_LevelConfigData config;
    config.levels = {Level("A", true), Level("B", false), Level("C", true)};
    struct Case {
        int index;
        const char* id;
    };
    for (const Case c : {Case{0, "A"}, Case{1, "C"}, Case{5, "C"}, Case{-3, "A"}}) {
        EXPECT_EQ(config.GetLevelCycled(c.index, config.levels).levelId, c.id)
            << "index " << c.index;
    }
}

TEST(ConfigAssetsLevels, TheValidLevelCacheIsFilledOnce) {
    CD_LevelConfigData config;
    config.levels = {Level("A", true), Level("B", false)};
    // This call fills the cache while only A is valid. Marking B valid afterwards has no effect,
    // so index 1 is held to the single cached entry A. Validity flags therefore have to be final
    // before the first lookup.
    config.ValidateSortedLevels(config.levels);
    config.levels[1].isValid = true;
    EXPECT_EQ(config.GetLevelCycled(1, config.levels).levelId, "A");
}

// With no valid level there is no entry to clamp to. The lookup throws, so the mistake surfaces
// here and not as a read outside the list.
TEST(ConfigAssetsLevels, NoValidLevelIsAFailureNotAnOutOfRangeRead) {
    CD_LevelConfigData config;
    config.levels = {Level("B", false)};
    EXPECT_THROW(config.GetLevelCycled(0, config.levels), std::logic_error);
}

// Each test gets its own asset root and a log capture that runs from before SetUp to the end of
// the test.
class ConfigAssetsFiles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetAssetsRoot(folder.path());
    }

    // Takes the resource path without its extension, writes the text there and reads it straight
    // away. Because it bypasses the registry, nothing is cached: reading the same path again sees
    // the new text, which the loops over broken files rely on, and the caller can inspect the
    // problems.
    template <class T>
    ConfigReadResult<T> Read(const std::string& path, const std::string& text) {
        folder.Write(path + ".json", text);
        return ReadConfigAsset<T>(path);
    }

    // Registers a setup file under its path, as the pack does.
    void AddSetup(const std::string& name, const std::string& scene) {
        const std::string path = "Data/Config/LevelSetups/" + name;
        // The file name is also written as the level name, so one name serves both for the path
        // and for the lookup by setup name.
        folder.Write(path + ".json", R"({"level": ")" + name +
                                         R"(", "levelSetup": {"sceneName": ")" + scene + R"("}})");
        Resources::RegisterAsset(path, ConfigAssetFactory<CD_LevelSetupConfig>(path));
    }

    test::TempFolder folder;
    LogCapture log;
};

TEST_F(ConfigAssetsFiles, UnknownSetupNameGivesTheLastSetupAndLogsTheName) {
    // Both setups have to be registered first, because the level file lists them by path and an
    // entry that cannot be loaded is a fatal problem.
    AddSetup("Meadow", "Scene_Meadow");
    AddSetup("Canyon", "Scene_Canyon");
    auto result = Read<CD_LevelConfigData>("Data/Config/Levels", R"({
        "levels": [{"isValid": true, "levelSetupName": "Meadow"}],
        "levelSetups": ["Data/Config/LevelSetups/Meadow", "Data/Config/LevelSetups/Canyon"]})");
    ASSERT_NE(result.asset, nullptr);
    EXPECT_EQ(result.asset->GetLevelSetup("Meadow").sceneName, "Scene_Meadow");
    // An unknown name falls back to the last setup in the list, here Canyon, so the game can go
    // on. The logged error is the only sign that the data is wrong.
    EXPECT_EQ(result.asset->GetLevelSetup("Swamp").sceneName, "Scene_Canyon");
    EXPECT_TRUE(log->Contains(LogType::Error, "\"Swamp\""));
}

// A level file needs at least one valid level, at least one setup, a setup for each named level
// and setup paths that load. Each case breaks one of these rules and must yield no asset.
TEST_F(ConfigAssetsFiles, LevelConfigThatCannotPlayIsNotLoaded) {
    AddSetup("Meadow", "Scene_Meadow");
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"levels": [{"isValid": false, "levelSetupName": "Meadow"}],
             "levelSetups": ["Data/Config/LevelSetups/Meadow"]})",
         "Data/Config/Levels.json: levels: at least one valid level is needed"},
        {R"({"levels": [{"isValid": true, "levelSetupName": "Meadow"}], "levelSetups": []})",
         "Data/Config/Levels.json: levelSetups: at least one setup is needed"},
        {R"({"levels": [{"isValid": true, "levelSetupName": "Meadow"},
                        {"isValid": true, "levelSetupName": "Marsh"}],
             "levelSetups": ["Data/Config/LevelSetups/Meadow"]})",
         "Data/Config/Levels.json: levels[1].levelSetupName: no setup named \"Marsh\""},
        {R"({"levels": [{"isValid": true, "levelSetupName": "Meadow"}],
             "levelSetups": ["Data/Config/LevelSetups/Marsh"]})",
         "Data/Config/Levels.json: levelSetups[0]: \"Data/Config/LevelSetups/Marsh\" is not a "
         "loadable CD_LevelSetupConfig"},
    };
    for (const Case& c : cases) {
        auto result = Read<CD_LevelConfigData>("Data/Config/Levels", c.text);
        EXPECT_EQ(result.asset, nullptr) << c.fault;
        EXPECT_TRUE(result.problems.hasFatal()) << c.fault;
        // Problems are collected first and reach the log only through this call, so the log check
        // has to come after it.
        result.problems.ReportAll();
        // The log is not cleared between cases. The expected texts all differ, so a line from an
        // earlier case cannot satisfy a later one.
        EXPECT_TRUE(log->Contains(LogType::Error, c.fault)) << c.fault;
    }
}

// Each row of a building type is the price of one more level. The three TENT rows keep their order
// even though a DISPENSER row stands between them, so reordering rows in the file changes which
// level costs what.
TEST_F(ConfigAssetsFiles, PricesOfATypeAreItsRowsInAuthoringOrder) {
    auto result = Read<CD_HqBuildingPrices>("Data/Config/Prices", R"({"hqBuildingPricesList": [
        {"Key": "TENT", "Value": [{"currencyType": "DOG_TAG_GREY", "amount": 10}]},
        {"Key": "DISPENSER", "Value": [{"currencyType": "DOG_TAG_GREY", "amount": 99}]},
        {"Key": "TENT", "Value": [{"currencyType": "DOG_TAG_GREY", "amount": 20}]},
        {"Key": "TENT", "Value": [{"currencyType": "DOG_TAG_YELLOW", "amount": 3}]}]})");
    ASSERT_NE(result.asset, nullptr);
    // The list starts with an unrelated entry to show that the call replaces its contents and does
    // not append to them.
    std::vector<std::vector<CurrencyItemVo>> prices{{{CurrencyType::AMMO, 1}}};
    EXPECT_TRUE(result.asset->AllPricesFor(BuildingType::TENT, prices));
    const std::vector<std::vector<CurrencyItemVo>> tent{{{CurrencyType::DOG_TAG_GREY, 10}},
                                                        {{CurrencyType::DOG_TAG_GREY, 20}},
                                                        {{CurrencyType::DOG_TAG_YELLOW, 3}}};
    EXPECT_EQ(prices, tent);
    // A type without rows gives false and also empties the list, so prices from an earlier call
    // cannot be mistaken for its own.
    EXPECT_FALSE(result.asset->AllPricesFor(BuildingType::HEAL_ZONE, prices));
    EXPECT_TRUE(prices.empty());
}

// The "$type" name in each row decides which class is built, and the key decides where it is
// stored. The casts below fail if a row was built as its base class, which would lose fields such
// as the spawn list.
TEST_F(ConfigAssetsFiles, TemplatesLoadAsTheKindTheirRowNames) {
    auto result = Read<CD_EntityData>("Data/Config/Entities", R"({"entityDataList": [
        {"Key": "Solider_Rifle_E", "Value": {"$type": "UnitVo", "poolKey": "Solider_Rifle_E",
                                             "unitType": "FOOT_SOLIDER", "weaponType": "AK"}},
        {"Key": "HQ_Tent_1", "Value": {"$type": "SpawnerBuildingVo", "buildingType": "TENT",
            "entitiesToSpawn": [{"units": [{"unitKey": "Solider_Rifle_F", "spawnInterval": 4.5}]}]}},
        {"Key": "Building_DropBox_1", "Value": {"$type": "DropBoxBuildingVo", "buildingType": "DROP_BOX"}}]})");
    ASSERT_NE(result.asset, nullptr);
    const CD_EntityData& data = *result.asset;
    const auto* unit = dynamic_cast<const UnitVo*>(data.Get(PoolKey::Solider_Rifle_E).get());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->weaponType, WeaponType::AK);
    const auto* tent = dynamic_cast<const SpawnerBuildingVo*>(data.Get(PoolKey::HQ_Tent_1).get());
    ASSERT_NE(tent, nullptr);
    EXPECT_FLOAT_EQ(tent->entitiesToSpawn.at(0).units.at(0).spawnInterval, 4.5f);
    EXPECT_NE(dynamic_cast<const DropBoxBuildingVo*>(data.Get(PoolKey::Building_DropBox_1).get()),
              nullptr);
    EXPECT_TRUE(data.Contains(PoolKey::HQ_Tent_1));
    EXPECT_FALSE(data.Contains(PoolKey::Boss_1));
    // Asking for a missing key throws, so code that is not sure of a key has to call Contains
    // first.
    EXPECT_THROW(data.Get(PoolKey::Boss_1), std::out_of_range);
}

// The first row of a weapon type wins: AK keeps damage 7, not 70. Four rows give three entries,
// and SNIPER, which follows the duplicate, is still read.
TEST_F(ConfigAssetsFiles, ADuplicateWeaponIsReportedWithBothRowsAndLaterRowsStillCount) {
    auto result = Read<CD_UnitWeaponConfig>("Data/Config/Weapons", R"({"WeaponList": [
        {"weaponType": "AK", "fireDelay": 0.3, "damage": 7},
        {"weaponType": "MORTAR", "fireDelay": 3.0},
        {"weaponType": "AK", "fireDelay": 9.0, "damage": 70},
        {"weaponType": "SNIPER", "fireDelay": 2.0}]})");
    ASSERT_NE(result.asset, nullptr);
    const auto& weapons = result.asset->Weapons;
    EXPECT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons.at(WeaponType::AK)->damage, 7);
    // The map and the list point to the same weapon object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(weapons.at(WeaponType::AK), result.asset->weaponList()[0]);  // shared, not copied
    EXPECT_TRUE(weapons.contains(WeaponType::SNIPER));
    result.problems.ReportAll();
    // The complete list of errors is compared, which shows that the duplicate causes exactly one
    // message and the other rows none.
    EXPECT_EQ(log->Lines(LogType::Error),
              std::vector<std::string>{
                  "Data/Config/Weapons.json: WeaponList[2].weaponType: AK repeats WeaponList[0]"});
}

TEST_F(ConfigAssetsFiles, SoundsResolveTheirClipsAndADuplicateKeepsTheFirst) {
    // The clips are registered before the sound list is read, because its values are resource
    // paths that have to lead to real assets.
    Resources::RegisterAsset("Audio/Tap", [] {
        return AudioClipAsset::Make(std::make_shared<AudioClip>(AudioClip{"tap", 0.1f}));
    });
    Resources::RegisterAsset("Audio/Tap2", [] {
        return AudioClipAsset::Make(std::make_shared<AudioClip>(AudioClip{"tap2", 0.1f}));
    });
    auto result = Read<CD_SoundList>("Data/Config/Sounds", R"({"soundList": [
        {"Key": "TAP", "Value": "Audio/Tap"}, {"Key": "TAP", "Value": "Audio/Tap2"}]})");
    ASSERT_NE(result.asset, nullptr);
    // Two rows use the key TAP. The first clip, "tap", stays and "tap2" is not taken.
    EXPECT_EQ(result.asset->Get(SoundType::TAP)->clip->name, "tap");
    EXPECT_FALSE(result.asset->Contains(SoundType::RANK_UP));
    EXPECT_THROW(result.asset->Get(SoundType::RANK_UP), std::out_of_range);
    // A duplicate counts as a problem but not as a fatal one, so the asset is usable while the
    // mistake can still be reported.
    EXPECT_FALSE(result.problems.hasFatal());
    EXPECT_FALSE(result.problems.empty());
}

TEST_F(ConfigAssetsFiles, BrokenFilesGiveNoAssetAndNameFileAndField) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The cases go from the whole file to a single value: text that does not parse, a wrong value
    // type, an unknown enum name and an object where a list belongs. Each message gives the path
    // to the field, and text that does not parse has no field, so it is reported at the root.
    const Case cases[] = {
        {R"({"WeaponList": [)", "Data/Config/Weapons.json: (root): malformed JSON"},
        {R"({"WeaponList": [{"weaponType": "AK", "fireDelay": "fast"}]})",
         "Data/Config/Weapons.json: WeaponList[0].fireDelay: expected a number"},
        {R"({"WeaponList": [{"weaponType": "LASER"}]})",
         "Data/Config/Weapons.json: WeaponList[0].weaponType: \"LASER\" is not a name"},
        {R"({"WeaponList": {"weaponType": "AK"}})",
         "Data/Config/Weapons.json: WeaponList: expected an array"},
    };
    for (const Case& c : cases) {
        auto result = Read<CD_UnitWeaponConfig>("Data/Config/Weapons", c.text);
        EXPECT_EQ(result.asset, nullptr) << c.fault;
        result.problems.ReportAll();
        EXPECT_TRUE(log->Contains(LogType::Error, c.fault)) << c.fault;
        // The log is emptied so that the next case has to produce its own message.
        log->Clear();
    }
}

TEST_F(ConfigAssetsFiles, AMisspeltFieldIsReportedAndTheRestLoads) {
    // The row writes "healthLevel", while the record's field is healthLevels. Without the report
    // the value 300 would be dropped silently and the unit would keep its default health table.
    auto result = Read<CD_EntityData>("Data/Config/Entities", R"({"entityDataList": [
        {"Key": "Tank_1_E", "Value": {"$type": "UnitVo", "unitStatsVo": {"healthLevel": [300]},
                                      "weaponType": "ENEMY_TANK"}}]})");
    ASSERT_NE(result.asset, nullptr);
    result.problems.ReportAll();
    EXPECT_EQ(
        log->Lines(LogType::Error),
        std::vector<std::string>{"Data/Config/Entities.json: "
                                 "entityDataList[0].Value.unitStatsVo.healthLevel: unknown field"});
}

// This test goes through the resource registry instead of the Read helper, so it covers the path
// on which assets are cached.
TEST_F(ConfigAssetsFiles, TheFactoryLoadsOnceAndAMissingFileGivesNull) {
    folder.Write("Data/PoolHelper.json",
                 R"({"List": [{"Key": "DogTag", "Count": 150, "Prefab": "Prefabs/DogTag"}]})");
    // The row refers to this prefab by path. An empty builder is enough, because only the identity
    // of the loaded object is compared.
    Resources::RegisterTemplate("Prefabs/DogTag", [](ObjectBuilder&) {});
    Resources::RegisterAsset("Data/PoolHelper",
                             ConfigAssetFactory<RD_PoolHelper>("Data/PoolHelper"));
    auto* pools = Resources::Load<RD_PoolHelper>("Data/PoolHelper");
    ASSERT_NE(pools, nullptr);
    // The asset takes its name from the last part of its path.
    EXPECT_EQ(pools->name(), "PoolHelper");
    ASSERT_EQ(pools->List.size(), 1u);
    EXPECT_EQ(pools->List[0].Count, 150);
    EXPECT_EQ(pools->List[0].Prefab.get(), Resources::Load<GameObject>("Prefabs/DogTag"));
    // A second load returns the same object, so the file is not read again and all users share one
    // instance.
    EXPECT_EQ(Resources::Load<RD_PoolHelper>("Data/PoolHelper"), pools);

    Resources::RegisterAsset("Data/Config/Gone",
                             ConfigAssetFactory<CD_EntityData>("Data/Config/Gone"));
    // Registering a path whose file does not exist raises no error by itself. The load then gives
    // null and logs the file, so callers need a null check.
    EXPECT_EQ(Resources::Load<CD_EntityData>("Data/Config/Gone"), nullptr);
    EXPECT_TRUE(
        log->Contains(LogType::Error, "Data/Config/Gone.json: (root): the file is missing"));
}

TEST_F(ConfigAssetsFiles, MeshListsAreFoundByTeamAndLevel) {
    Resources::RegisterAsset("Meshes/Body", [] { return MeshAsset::Make(NamedMesh("Body")); });
    auto result = Read<FootSoldierMeshMap>("Data/Config/MeshMap", R"({"meshMaps": [
        {"unitTeam": 0, "unitLevel": 1, "meshList": ["Meshes/Body"]},
        {"unitTeam": 1, "unitLevel": 1, "meshList": []}]})");
    ASSERT_NE(result.asset, nullptr);
    const auto* list = result.asset->GetMeshList(0, 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->mesh->name, "Body");
    // A row with an empty mesh list still counts as found and gives a pointer to an empty list.
    // Only a team and level without a row, such as 0 and 2, gives null.
    EXPECT_NE(result.asset->GetMeshList(1, 1), nullptr);
    EXPECT_EQ(result.asset->GetMeshList(0, 2), nullptr);
}

// The walk visits a child before its own children: the helmet hangs below the body and comes
// second. The last object has a filter without a mesh and adds no entry.
TEST_F(ConfigAssetsFiles, AMeshMapIsGeneratedFromAnObjectInHierarchyOrder) {
    Resources::RegisterAsset("Meshes/Body", [] { return MeshAsset::Make(NamedMesh("Body")); });
    GameObject* soldier = GameObject::Create("Soldier_F_L1");
    GameObject* body = GameObject::Create("BodyPart", soldier->transform());
    // This mesh is a different object from the registered one and shares only its name, so the
    // generated entry has to be found by name.
    body->AddComponent<MeshFilter>()->SetSharedMesh(NamedMesh("Body"));
    GameObject* helmet = GameObject::Create("HelmetPart", body->transform());
    helmet->AddComponent<MeshFilter>()->SetSharedMesh(NamedMesh("Helmet"));
    GameObject::Create("Empty", soldier->transform())->AddComponent<MeshFilter>();

    MeshMap map;
    map.AutoGenerateFrom(*soldier);
    EXPECT_EQ(map.sourceObjectName, "Soldier_F_L1");
    ASSERT_EQ(map.meshList.size(), 2u);
    // The path is built from the mesh name, not from the object name "BodyPart". Renaming a mesh
    // therefore changes which asset the entry points to.
    EXPECT_EQ(map.meshList[0].path, "Meshes/Body");
    EXPECT_TRUE(map.meshList[0]);
    // The path is recorded even though nothing is registered there, so the entry tests as false
    // but still tells which asset is needed.
    EXPECT_EQ(map.meshList[1].path, "Meshes/Helmet");
    EXPECT_FALSE(map.meshList[1]);  // not an asset of the pack yet
}

}  // namespace
}  // namespace sv
