/*
 * Saves a whole level into a real database, closes it, opens it again and compares what comes
 * back. Six models share one store and are written within a single transaction, as at a save
 * point. Records are compared through their JSON, which covers the saved fields; fields that exist
 * only at run time are checked separately and must be back at their defaults. On the way in, units
 * load before stacks, because the stacks are rebuilt from the loaded units.
 */
#include <gtest/gtest.h>

#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/AmmoBuildingVo.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/data/vo/MedicTentVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/data/vo/UnitStackBuildingVo.h"
#include "platform/store/IClock.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/data/models/HqModelTestSupport.h"
#include "tests/game/data/models/SavedModelFixture.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

class LevelEntityModelsRoundTrip : public EngineTest, protected test::SavedModelFixture {
protected:
    // Each call opens the same folder anew, so data passes from one store to the next only through
    // the files on disk.
    std::shared_ptr<ISaveStore> OpenStore() {
        return std::make_shared<SqliteSaveStore>(SqliteDatabase::Open(folder_.path(), clock_));
    }

    // The models a save point writes, over one store.
    struct Level {
        std::shared_ptr<RuntimeUnitModel> units;
        std::shared_ptr<RuntimeBuildingModel> buildings;
        std::shared_ptr<RuntimeHqModel> hq;
        std::shared_ptr<UnitStackModel> stacks;
        std::shared_ptr<RuntimeLevelDataModel> levelData;
        std::shared_ptr<PlayerModel> player;
    };
    // All six models get the same store, which lets one transaction cover them. The entity data
    // has no templates, so headquarters buildings come only from what is added or loaded.
    Level OpenLevel(const std::shared_ptr<ISaveStore>& db) {
        return {CreateOver<RuntimeUnitModel>(db),
                CreateOver<RuntimeBuildingModel>(db),
                test::MakeHqModel(db, signals, std::make_shared<test::FakeEntityData>()),
                CreateOver<UnitStackModel>(db),
                CreateOver<RuntimeLevelDataModel>(db),
                CreateOver<PlayerModel>(db)};
    }

    // As fixture members, the folder and the clock outlive the stores that a test body opens.
    test::TempFolder folder_;
    SystemClock clock_;
};

// Every saved field of two records, compared through their stored form.
template <class Vo>
void ExpectSameRecords(const std::vector<std::shared_ptr<Vo>>& expected,
                       const std::vector<std::shared_ptr<Vo>>& actual) {
    // The loop indexes both lists, so a different size must stop it here. A failed assertion
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]->id);
        // The dynamic types are compared as well, so a building restored as its base class is
        // reported even where the JSON would match.
        EXPECT_EQ(typeid(*actual[i]), typeid(*expected[i]));
        EXPECT_EQ(Serializer::ToJson(*actual[i]), Serializer::ToJson(*expected[i]));
        // A game object belongs to a running scene, so a loaded record must start without one.
        EXPECT_FALSE(actual[i]->gameObjectRef);
    }
}

// Most fields get a value of their own, so that a field lost in saving shows up as a difference.
// The health is 75 of 120, for example, and the rotation is a quarter turn about the y axis.
std::shared_ptr<UnitVo> Soldier(std::string id, bool player) {
    auto unit = std::make_shared<UnitVo>();
    unit->id = std::move(id);
    unit->name = "Solider_Rifle_F";
    unit->team = player ? 0 : 1;
    unit->poolKey = PoolKey::Solider_Rifle_F;
    unit->unitType = UnitType::FOOT_SOLIDER;
    unit->weaponType = WeaponType::AK;
    unit->cachedPosition = {1.5f, 0.0f, -2.25f};
    unit->cachedRotation = {0.0f, 0.7071068f, 0.0f, 0.7071068f};
    unit->unitStatsVo.maxHealth = 120;
    unit->unitStatsVo.SetCurrentHealth(75);
    unit->unitStatsVo.unitLevel = 3;
    unit->unitStatsVo.isControlledByPlayer = player;
    unit->isCombatUnit = true;
    return unit;
}

// One building of every headquarters kind, each with a saved field of its own set and its
// run-time fields away from their defaults.
HqBuildingList EveryHqKind() {
    HqBuildingList list;
    // Fills the common fields, adds the building and returns it with its own type, so the caller
    // can go on to set the fields of that kind. The list shares the pointer and sees those later
    // changes.
    const auto add = [&list](auto building, const char* id, BuildingType type) {
        building->id = id;
        building->name = std::string("hq_") + id;
        building->buildingType = type;
        // Both values come from the list size before the building is added: the first gets order 2
        // and x = 0, the fifth gets order 6 and x = 4.
        building->orderInHq = static_cast<std::int32_t>(list.size()) + 2;
        building->buildingStatsVo.buildingLevel = 2;
        building->buildingStatsVo.shouldBeUnlocked = true;
        building->cachedPosition = {static_cast<float>(list.size()), 0.0f, 3.0f};
        // This flag and the bound data are run-time state; the test expects both to be gone after
        // loading.
        building->isUpgradeSlotVisible = true;
        building->BindData(std::make_shared<int>(5));
        list.push_back(building);
        return building;
    };
    add(std::make_shared<HqBuildingVo>(), "rank", BuildingType::RANK_AREA)
        ->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 12);
    auto spawner = add(std::make_shared<SpawnerBuildingVo>(), "tent", BuildingType::TENT);
    // Only the second entry receives a unit. The empty first one must survive too, or the unit
    // would move to index 0.
    spawner->entitiesToSpawn.resize(2);
    spawner->entitiesToSpawn[1].units.push_back({PoolKey::Tank_1_F, 1, WeaponType::AK, 3.5f, {}});
    // The spawn time is not saved. It is set to 12 so that the 0 after loading proves a reset.
    spawner->lastSpawnTime = 12.0f;
    auto mount = add(std::make_shared<MountBuildingVo>(), "mount", BuildingType::MOUNT_BUILDING);
    mount->mountPricesPerLevel = {10, 20};
    mount->isMountPresent = true;
    mount->isMountGrabbed = true;
    // The wounded list is run-time state as well: the loaded tent has to come back with an empty
    // one.
    add(std::make_shared<MedicTentVo>(), "medic", BuildingType::MEDIC_TENT)->woundedSoldierList = {
        "s1"};
    auto airport =
        add(std::make_shared<AirportHqBuildingVo>(), "airport", BuildingType::AIRPORT_BUILDING);
    airport->bombCount = 3;
    airport->planeRemainingTimeToRepair = 4.5f;
    airport->hasPlayerGrabbedPlane = true;
    auto nuke = add(std::make_shared<NukeBuildingVo>(), "nuke", BuildingType::NUKE_BUILDING);
    nuke->remainingTimeToNextFire = 30.25f;
    nuke->fireTimersInSeconds = {60, 45};
    add(std::make_shared<StorageHqBuildingVo>(), "storage", BuildingType::STORAGE_BOX)
        ->maxCapacity = {100, 200};
    auto ammo = add(std::make_shared<AmmoBuildingVo>(), "ammo", BuildingType::AMMO_BUILDING);
    ammo->buildingAmmoCount = 17;
    // Of the two counts only `buildingAmmoCount` is meant to last; the pending 4 must be 0 after
    // loading.
    ammo->pendingCount = 4;
    add(std::make_shared<UnitStackBuildingVo>(), "stack", BuildingType::TANK_STACK)->unitType =
        UnitType::FOOT_SOLIDER;
    return list;
}

TEST_F(LevelEntityModelsRoundTrip, AWholeLevelComesBackFromTheDatabaseFieldByField) {
    // Declared outside the block so that the expected values outlive the first store and its
    // models. The lists share the records, while the level data is copied by value.
    UnitList unitsSaved;
    BuildingList buildingsSaved;
    HqBuildingList hqSaved;
    RuntimeLevelDataVo levelSaved;
    {
        const std::shared_ptr<ISaveStore> db = OpenStore();
        const Level level = OpenLevel(db);
        const auto& [units, buildings, hq, stacks, levelData, player] = level;

        units->AddUnit(Soldier("player", true));
        units->AddUnit(Soldier("friend", false));
        units->AddUnit(Soldier("enemy", false));
        auto crate = std::make_shared<DropBoxBuildingVo>();
        crate->id = "crate";
        crate->buildingType = BuildingType::DROP_BOX;
        crate->hasDropped = true;
        crate->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 8);
        auto pod = std::make_shared<DropPodBuildingVo>();
        pod->id = "pod";
        pod->buildingType = BuildingType::DROP_POD;
        buildings->AddBuilding(crate);
        buildings->AddBuilding(pod);
        // A plain building with default fields sits beside the two subclasses, which checks that
        // the base type is also restored as itself.
        buildings->AddBuilding(std::make_shared<BuildingVo>());
        for (const auto& building : EveryHqKind()) {
            hq->AddBuilding(building);
        }
        // Both soldiers go into one stack, friend at position 0 and enemy at 1, so the order
        // inside the stack can be checked after loading.
        stacks->AddUnitStack(units->FindUnitById("friend"), "tent");
        stacks->AddUnitStack(units->FindUnitById("enemy"), "tent");
        levelData->runtimeLevelDataVo()->enemyCountPerSection = {4, 6};
        levelData->runtimeLevelDataVo()->currentSectionIndex = 1;
        levelData->runtimeLevelDataVo()->dropPlacements.push_back({{3, 0, 4}, 2.5f, 6});
        levelData->groundedDogTags()->AddGroundedTag({1, 0, 1}, Quaternion::identity(),
                                                     CurrencyType::DOG_TAG_YELLOW, 11);
        player->PlayerCurrency()->SetCurrency(CurrencyType::AMMO, 30);
        player->SetLastMountHealth(55);

        // The transaction opens before the first save, so the records of all the models become
        // permanent together at the commit and a level is not stored half old and half new.
        ISaveStore::Transaction savePoint = db->BeginTransaction();
        units->Save();
        hq->Save();
        buildings->Save();
        player->Save();
        stacks->Save();
        levelData->Save();
        ASSERT_TRUE(savePoint.Commit());

        // Taken after the saves, so the expected records include anything that saving itself
        // updates in them.
        unitsSaved = units->AllUnits();
        buildingsSaved = buildings->AllBuildings();
        hqSaved = hq->AllHqBuildings();
        levelSaved = *levelData->runtimeLevelDataVo();
        // The stored text is checked directly because enums are kept as numbers: FOOT_SOLIDER as 1
        // and AK as 4. A comparison of two loaded records would not notice a renumbered enum,
        // although existing saves would then be read wrongly.
        const std::string unitsText = *db->LoadText("runtime_unit_model");
        EXPECT_NE(unitsText.find("\"unitType\":1"), std::string::npos);
        EXPECT_NE(unitsText.find("\"weaponType\":4"), std::string::npos);
        EXPECT_NE(db->LoadText("runtime_building_model")->find("\"buildingType\":13"),
                  std::string::npos);
        EXPECT_NE(db->LoadText("runtime_hq_model")->find("\"buildingType\":16"), std::string::npos);
    }  // the database is closed

    // A second store over the same folder, with six new models that share no records with the
    // first set.
    const std::shared_ptr<ISaveStore> db = OpenStore();
    const Level level = OpenLevel(db);
    const auto& [units, buildings, hq, stacks, levelData, player] = level;
    units->Load();
    hq->Load();
    buildings->Load();
    player->Load();
    levelData->Load();
    // Runs after `units->Load()`, since the stacks can hold only units found in the list passed
    // here.
    stacks->LoadUnits(units->AllUnits());

    ExpectSameRecords(unitsSaved, units->AllUnits());
    ExpectSameRecords(buildingsSaved, buildings->AllBuildings());
    ExpectSameRecords(hqSaved, hq->AllHqBuildings());
    // These fields were set to other values before saving and are not part of the JSON, so the
    // record comparison above cannot check them.
    for (const auto& building : hq->AllHqBuildings()) {
        SCOPED_TRACE(building->id);
        EXPECT_FALSE(building->isUpgradeSlotVisible);
        EXPECT_TRUE(building->customDataHolders.empty());
    }
    // The cast to a reference throws if the loaded building is of another kind, so these lines
    // check the type along with the value.
    EXPECT_EQ(dynamic_cast<SpawnerBuildingVo&>(*hq->GetBuildingById("tent")).lastSpawnTime, 0.0f);
    EXPECT_FALSE(dynamic_cast<MountBuildingVo&>(*hq->GetBuildingById("mount")).isMountGrabbed);
    EXPECT_TRUE(
        dynamic_cast<MedicTentVo&>(*hq->GetBuildingById("medic")).woundedSoldierList.empty());
    EXPECT_FALSE(
        dynamic_cast<AirportHqBuildingVo&>(*hq->GetBuildingById("airport")).hasPlayerGrabbedPlane);
    EXPECT_EQ(dynamic_cast<AmmoBuildingVo&>(*hq->GetBuildingById("ammo")).pendingCount, 0);
    const HqBuildingOffsets offsets = hq->defaultHqBuildingsOffsetFromOrigin();
    ASSERT_EQ(offsets.size(), hqSaved.size());
    // Offsets are found by the building's name, not its id. The airport was added fifth, when the
    // list held four buildings, so its saved position is {4, 0, 3}.
    EXPECT_EQ(*offsets.Find("hq_airport"), (Vector3{4, 0, 3}));
    EXPECT_EQ(Serializer::ToJson(*levelData->runtimeLevelDataVo()), Serializer::ToJson(levelSaved));
    const auto tags = levelData->groundedDogTags()->GetAllGroundedDogTags();
    // The optional and the size are asserted first, because the lines below would otherwise read a
    // missing entry.
    ASSERT_TRUE(tags.has_value());
    ASSERT_EQ(tags->size(), 1u);
    // Each entry pairs the amount, here 11, with the tag's data.
    EXPECT_EQ((*tags)[0].first, 11);
    EXPECT_EQ((*tags)[0].second.currencyType, CurrencyType::DOG_TAG_YELLOW);
    // The tag itself is restored, but the set of references to live objects starts empty.
    EXPECT_TRUE(levelData->groundedDogTags()->groundedCurrencySetRef.empty());
    EXPECT_EQ(units->GetPlayer()->id, "player");
    // Goes through the newly loaded unit, which shows that the stacks were rebuilt around the
    // loaded records and kept their order.
    EXPECT_EQ(stacks->FindUnitStack(*units->FindUnitById("enemy")), "tent");
    EXPECT_EQ(stacks->FindUnitPositionInStack(*units->FindUnitById("enemy")), 1);
    EXPECT_EQ(player->PlayerCurrency()->GetCurrency(CurrencyType::AMMO), 30);
    EXPECT_EQ(player->lastMountHealth(), 55);
}

}  // namespace
}  // namespace sv
