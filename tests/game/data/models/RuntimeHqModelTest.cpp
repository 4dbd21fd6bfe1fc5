/*
 * Tests the list of HQ buildings that RuntimeHqModel keeps: lookups, the signals sent on change,
 * saving and loading, and the table of default offsets. Models made in one test share the store,
 * the signals and the entity data, so a second model loads what the first saved and announces it
 * to the same listeners. Offsets are kept apart from the buildings: Save fills them when they are
 * absent, Clear leaves them, and the reset rebuilds them from the configured placements.
 */
#include <gtest/gtest.h>

#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "platform/engine/Resources.h"
#include "tests/game/data/models/HqModelTestSupport.h"
#include "tests/game/data/models/SavedModelFixture.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class LevelEntityModelsHqTest : public EngineTest, protected test::SavedModelFixture {
protected:
    // Asset builders outlive engine resets.
    ~LevelEntityModelsHqTest() override { Resources::Unregister(CD_PlayerHqConfig::kPath); }

    std::shared_ptr<RuntimeHqModel> MakeHq() { return test::MakeHqModel(store, signals, data); }

    std::shared_ptr<test::FakeEntityData> data = std::make_shared<test::FakeEntityData>();
};

// The name is derived from the id, so "tent" becomes "hq_tent". The offset table and the
// configured placements go by this name, while lookup and removal go by the id.
template <class Vo = HqBuildingVo>
std::shared_ptr<Vo> Building(std::string id, BuildingType type = BuildingType::NONE,
                             Vector3 position = {}) {
    auto building = std::make_shared<Vo>();
    building->id = id;
    building->name = "hq_" + id;
    building->buildingType = type;
    building->cachedPosition = position;
    return building;
}

std::vector<std::string> IdsOf(const HqBuildingList& buildings) {
    std::vector<std::string> ids;
    for (const auto& building : buildings) {
        ids.push_back(building->id);
    }
    return ids;
}

SpawnerUnitDataGroup Group(PoolKey unit, float interval) {
    SpawnerUnitDataGroup group;
    group.units.push_back({});
    group.units.back().unitKey = unit;
    group.units.back().spawnInterval = interval;
    return group;
}

TEST_F(LevelEntityModelsHqTest, HqListAnnouncesChangesAndLooksUpByIdAndType) {
    const auto hq = MakeHq();
    std::vector<std::string> added;
    std::vector<std::string> removed;
    signals->OnHqBuildingAdded.AddListener(
        [&added](const std::shared_ptr<HqBuildingVo>& b) { added.push_back(b->id); });
    signals->OnHqBuildingRemoved.AddListener(
        [&removed](const std::shared_ptr<HqBuildingVo>& b) { removed.push_back(b->id); });

    hq->AddBuilding(Building("tent", BuildingType::TENT));
    hq->AddBuilding(Building<NukeBuildingVo>("nuke", BuildingType::NUKE_BUILDING));
    hq->AddBuilding(Building("tent2", BuildingType::TENT));

    EXPECT_EQ(hq->GetBuildingById("nuke")->buildingType, BuildingType::NUKE_BUILDING);
    EXPECT_EQ(hq->GetBuildingById("none"), nullptr);
    EXPECT_EQ(hq->GetBuildingByType(BuildingType::TENT)->id, "tent");  // the first of its type
    EXPECT_EQ(hq->GetBuildingByType(BuildingType::AIRPORT_BUILDING), nullptr);

    // Removal matches on the id: this is a different object with type NONE, yet it takes out the
    // stored nuke.
    hq->RemoveBuilding(Building("nuke"));              // another record of the same building
    // The model must keep hold of the building while it erases it. With tent and tent2 left,
    // erasing slot 0 moves tent2 into it, and a late read through the reference would announce
    // tent2 instead of tent.
    hq->RemoveBuilding(hq->AllHqBuildings().front());  // a reference into the list itself
    EXPECT_EQ(IdsOf(hq->AllHqBuildings()), (std::vector<std::string>{"tent2"}));
    EXPECT_EQ(added, (std::vector<std::string>{"tent", "nuke", "tent2"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"nuke", "tent"}));
}

TEST_F(LevelEntityModelsHqTest, ClearRemovesEachLastFirstAndKeepsTheOffsets) {
    const auto hq = MakeHq();
    for (const char* id : {"a", "b", "c"}) {
        hq->AddBuilding(Building(id));
    }
    // Without this save the check on HasSavedProgress would pass even if Clear deleted nothing,
    // and there would be no offsets to keep.
    hq->Save();
    std::vector<std::string> removed;
    signals->OnHqBuildingRemoved.AddListener([&](const std::shared_ptr<HqBuildingVo>& b) {
        removed.push_back(b->id);
        EXPECT_EQ(hq->GetBuildingById(b->id), nullptr);  // already gone for the listener
    });

    hq->Clear();

    EXPECT_EQ(removed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(hq->AllHqBuildings().empty());
    EXPECT_FALSE(hq->HasSavedProgress());
    EXPECT_TRUE(store->HasKey("defaultHqBuildingsOffsetFromOrigin"));
}

TEST_F(LevelEntityModelsHqTest, LoadWithNothingSavedKeepsTheBase) {
    const auto hq = MakeHq();
    hq->AddBuilding(Building("tent"));
    bool announced = false;
    signals->OnHqBuildingsLoaded.AddListener(
        [&announced](const HqBuildingList&) { announced = true; });

    hq->Load();  // the base carries over from the level before

    EXPECT_EQ(IdsOf(hq->AllHqBuildings()), (std::vector<std::string>{"tent"}));
    EXPECT_FALSE(announced);
}

TEST_F(LevelEntityModelsHqTest, RestoredSpawnerTakesTheCurrentTemplatesTable) {
    auto spawnerTemplate = std::make_shared<SpawnerBuildingVo>();
    // Two groups here against one in the saved table, so the two tables cannot be mistaken for
    // each other.
    spawnerTemplate->entitiesToSpawn = {Group(PoolKey::Soldier_Big_F, 2.0f),
                                        Group(PoolKey::Tank_1_F, 4.0f)};
    data->templates[PoolKey::HQ_Tent_1] = spawnerTemplate;
    data->templates[PoolKey::HQ_Tent_2] = std::make_shared<HqBuildingVo>();  // not a spawner

    const auto hq = MakeHq();
    const std::vector<SpawnerUnitDataGroup> oldTable{Group(PoolKey::Solider_Rifle_F, 9.0f)};
    struct Case {
        const char* id;
        PoolKey poolKey;
        bool takesTemplate;
    };
    // Only the first pool key leads to a spawner template. The second finds a template of another
    // type and the third finds none, and both must keep the saved table.
    const Case cases[] = {
        {"current", PoolKey::HQ_Tent_1, true},
        {"templateNotASpawner", PoolKey::HQ_Tent_2, false},
        {"noTemplate", PoolKey::HQ_Tent_3, false},
    };
    for (const Case& c : cases) {
        auto spawner = Building<SpawnerBuildingVo>(c.id);
        spawner->poolKey = c.poolKey;
        spawner->entitiesToSpawn = oldTable;
        hq->AddBuilding(spawner);
    }
    hq->Save();

    HqBuildingList announced;
    signals->OnHqBuildingsLoaded.AddListener(
        [&announced](const HqBuildingList& loaded) { announced = loaded; });
    const auto restored = MakeHq();
    restored->Load();

    ASSERT_EQ(announced.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The cast gives null if the building came back as a plain HqBuildingVo, so this also
        // checks that the saved type survives the round trip.
        const auto* spawner =
            dynamic_cast<const SpawnerBuildingVo*>(restored->GetBuildingById(c.id).get());
        ASSERT_NE(spawner, nullptr);
        const auto& expected = c.takesTemplate ? spawnerTemplate->entitiesToSpawn : oldTable;
        EXPECT_EQ(Serializer::ToJson(spawner->entitiesToSpawn), Serializer::ToJson(expected));
    }
}

TEST_F(LevelEntityModelsHqTest, SaveWritesTheOffsetsOnlyWhenAbsent) {
    const auto hq = MakeHq();
    const auto tent = Building("tent", BuildingType::TENT, {1, 0, 2});
    hq->AddBuilding(tent);
    hq->AddBuilding(Building("rank", BuildingType::RANK_AREA, {-3, 0, 5}));

    hq->Save();
    // The model shares this object, so the change reaches the next Save. That save stores the
    // building at {40, 0, 80} but finds the offsets present and leaves them at {1, 0, 2}.
    tent->cachedPosition = {40, 0, 80};  // a section move
    hq->Save();

    const HqBuildingOffsets offsets = hq->defaultHqBuildingsOffsetFromOrigin();
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(*offsets.Find("hq_tent"), (Vector3{1, 0, 2}));
    EXPECT_EQ(*offsets.Find("hq_rank"), (Vector3{-3, 0, 5}));
    const auto restored = MakeHq();
    restored->Load();
    EXPECT_EQ(restored->GetBuildingById("tent")->cachedPosition.ToVector3(), (Vector3{40, 0, 80}));
}

TEST_F(LevelEntityModelsHqTest, ResetPairsBuildingsWithPlacementsByName) {
    Resources::ReplaceAsset(CD_PlayerHqConfig::kPath, [] {
        auto config = std::make_unique<CD_PlayerHqConfig>();
        // The placements are in a different order from the buildings added below. Pairing by
        // position would give hq_tent the 7 of the first entry, while pairing by name gives it 9.
        for (const auto& [name, x] :
             {std::pair{"hq_rank", 7.0f}, {"hq_spare", 8.0f}, {"hq_tent", 9.0f}}) {
            config->headquartersConfigVo.buildingPlacements.push_back({});
            config->headquartersConfigVo.buildingPlacements.back().placementName = name;
            config->headquartersConfigVo.buildingPlacements.back().localPosition = {x, 0, 1};
        }
        return config;
    });
    const auto hq = MakeHq();
    ASSERT_EQ(hq->GetConfig().size(), 3u);
    hq->AddBuilding(Building("tent"));
    hq->AddBuilding(Building("orphan"));
    hq->AddBuilding(Building("rank"));
    // A table already exists with an unrelated entry; the reset must replace it whole, so hq_old
    // is gone from the result.
    store->Save("defaultHqBuildingsOffsetFromOrigin",
                HqBuildingOffsets({{"hq_old", Vector3{1, 1, 1}}}));

    hq->ResetDefaultHqBuildingOffsetFromOrigin();

    const HqBuildingOffsets offsets = hq->defaultHqBuildingsOffsetFromOrigin();
    std::vector<std::pair<std::string, Vector3>> entries(offsets.begin(), offsets.end());
    // The entries follow the order of the buildings. hq_spare has no building and hq_orphan has no
    // placement, so neither gets an entry.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, Vector3>>{{"hq_tent", {9, 0, 1}},
                                                                     {"hq_rank", {7, 0, 1}}}));
    EXPECT_TRUE(log->Contains(LogType::Error, "no placement named \"hq_orphan\""));
}

TEST_F(LevelEntityModelsHqTest, MissingLayoutIsLoggedAndGivesNoPlacements) {
    const auto hq = MakeHq();
    // This test serves no layout asset, so the model must go on with an empty list and log an
    // error that names the asset path.
    EXPECT_TRUE(hq->GetConfig().empty());
    EXPECT_TRUE(log->Contains(LogType::Error, "Data/Config/CD_PlayerHqConfig"));
}

}  // namespace
}  // namespace sv
