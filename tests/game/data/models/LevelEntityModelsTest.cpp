/*
 * Tests the models that hold one level's units, buildings, unit stacks and level data. Most tests
 * fill a model, save it, and load a second one over the same store to see what is kept, dropped or
 * announced. Stacks depend on units: their saved form holds only ids, so `LoadUnits` needs the
 * restored units before it can rebuild anything. Signals are recorded as lists of ids, which fixes
 * both their number and their order.
 */
#include <gtest/gtest.h>

#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/RuntimeUpgradeModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/data/models/SavedModelFixture.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class LevelEntityModelsTest : public EngineTest, protected test::SavedModelFixture {};

// The optional flags matter to restoring: a unit at zero health is kept only if it is injured or
// is the player.
std::shared_ptr<UnitVo> MakeUnit(std::string id, std::int32_t health, bool injured = false,
                                 bool player = false) {
    auto unit = std::make_shared<UnitVo>();
    unit->id = std::move(id);
    unit->unitStatsVo.maxHealth = 100;
    unit->unitStatsVo.SetCurrentHealth(health);
    unit->markedAsInjured = injured;
    unit->unitStatsVo.isControlledByPlayer = player;
    return unit;
}

// Loading makes new objects, so units are compared by id, in list order, and not by pointer.
std::vector<std::string> IdsOf(const UnitList& units) {
    std::vector<std::string> ids;
    for (const auto& unit : units) {
        ids.push_back(unit->id);
    }
    return ids;
}

TEST_F(LevelEntityModelsTest, RestoredUnitsAreTheLivingTheInjuredAndThePlayer) {
    const auto units = Create<RuntimeUnitModel>();
    // This unit meets none of the conditions and is the one that must be missing after the load.
    // Each of the other three meets exactly one: injured at zero health, alive with 40, or the
    // player at zero health.
    units->AddUnit(MakeUnit("enemy", 0));
    units->AddUnit(MakeUnit("injured", 0, true));
    units->AddUnit(MakeUnit("friend", 40));
    units->AddUnit(MakeUnit("player", 0, false, true));
    units->Save();

    std::vector<std::string> announced;
    // Connected before `Load()`, since the announcement is made during the load. It has to carry
    // the filtered list, not everything that was added.
    signals->OnUnitsLoaded.AddListener(
        [&announced](const UnitList& loaded) { announced = IdsOf(loaded); });
    const auto restored = Create<RuntimeUnitModel>();
    restored->Load();

    const std::vector<std::string> expected{"injured", "friend", "player"};
    EXPECT_EQ(IdsOf(restored->AllUnits()), expected);
    EXPECT_EQ(announced, expected);
    ASSERT_NE(restored->GetPlayer(), nullptr);
    EXPECT_EQ(restored->GetPlayer()->id, "player");
}

TEST_F(LevelEntityModelsTest, UnitListAnnouncesChangesAndForgetsARemovedPlayer) {
    const auto units = Create<RuntimeUnitModel>();
    std::vector<std::string> added;
    std::vector<std::string> removed;
    signals->OnUnitAdded.AddListener(
        [&added](const std::shared_ptr<UnitVo>& unit) { added.push_back(unit->id); });
    signals->OnUnitRemoved.AddListener(
        [&removed](const std::shared_ptr<UnitVo>& unit) { removed.push_back(unit->id); });

    EXPECT_EQ(units->GetPlayer(), nullptr);
    const auto player = MakeUnit("p", 100, false, true);
    units->AddUnit(MakeUnit("a", 100));
    units->AddUnit(player);
    // The player is recognised by the flag in its stats, and the very object that was added comes
    // back.
    EXPECT_EQ(units->GetPlayer(), player);
    EXPECT_EQ(units->FindUnitById("a")->id, "a");
    EXPECT_EQ(units->FindUnitById("zz"), nullptr);

    // Removal goes by id, so this other object, which is not marked as the player, still removes
    // the stored one and must clear the remembered player too.
    units->RemoveUnit(MakeUnit("p", 1));  // another record of the same entity
    EXPECT_EQ(units->GetPlayer(), nullptr);
    // Erasing the entry destroys the pointer that the argument refers to. The model must therefore
    // hold its own copy before it erases, or the removal signal would read a dead reference.
    units->RemoveUnit(units->AllUnits().front());  // a reference into the list itself
    EXPECT_TRUE(units->AllUnits().empty());
    EXPECT_EQ(added, (std::vector<std::string>{"a", "p"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"p", "a"}));
}

TEST_F(LevelEntityModelsTest, SaveCachesThePoseOfBoundEntitiesFirst) {
    const auto units = Create<RuntimeUnitModel>();
    const auto buildings = Create<RuntimeBuildingModel>();
    const auto unit = MakeUnit("u", 10);
    auto crate = std::make_shared<DropBoxBuildingVo>();
    crate->id = "crate";
    GameObject* unitObject = GameObject::Create("u");
    GameObject* crateObject = GameObject::Create("crate");
    // The positions are set only on the transforms, so the loaded values can be right only if
    // `Save()` first copies the pose into the record.
    unitObject->transform()->SetLocalPosition({1, 2, 3});
    crateObject->transform()->SetLocalPosition({4, 5, 6});
    unit->gameObjectRef = unitObject;
    crate->gameObjectRef = crateObject;
    units->AddUnit(unit);
    // A unit without a game object has no pose to read. `Save()` has to pass over it, and the log
    // check at the end shows that it does so without a message.
    units->AddUnit(MakeUnit("unbound", 10));
    buildings->AddBuilding(crate);

    units->Save();
    buildings->Save();

    const auto restoredUnits = Create<RuntimeUnitModel>();
    restoredUnits->Load();
    EXPECT_EQ(restoredUnits->FindUnitById("u")->cachedPosition.ToVector3(), (Vector3{1, 2, 3}));
    const auto restoredBuildings = Create<RuntimeBuildingModel>();
    restoredBuildings->Load();
    EXPECT_EQ(restoredBuildings->GetBuildingById("crate")->cachedPosition.ToVector3(),
              (Vector3{4, 5, 6}));
    EXPECT_FALSE(log->Contains("GameObject Ref Null"));  // the unbound unit was left alone
}

TEST_F(LevelEntityModelsTest, BuildingClearRemovesEachLastFirst) {
    const auto buildings = Create<RuntimeBuildingModel>();
    for (const char* id : {"a", "b", "c"}) {
        auto building = std::make_shared<BuildingVo>();
        building->id = id;
        buildings->AddBuilding(building);
    }
    // Saved first so that there is a stored key for `Clear()` to delete.
    buildings->Save();
    std::vector<std::string> removed;
    signals->OnBuildingRemoved.AddListener([&](const std::shared_ptr<BuildingVo>& building) {
        removed.push_back(building->id);
        // A listener sees the building already gone from the list.
        EXPECT_EQ(buildings->GetBuildingById(building->id), nullptr);
    });

    buildings->Clear();

    // Clearing from the back gives c, b, a, with one removal signal for each building.
    EXPECT_EQ(removed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(buildings->AllBuildings().empty());
    EXPECT_FALSE(buildings->HasSavedProgress());
}

TEST_F(LevelEntityModelsTest, LoadWithNothingSavedForgetsAnEarlierLevel) {
    const auto units = Create<RuntimeUnitModel>();
    const auto buildings = Create<RuntimeBuildingModel>();
    const auto stacks = Create<UnitStackModel>();
    const auto player = MakeUnit("p", 100, false, true);
    units->AddUnit(player);
    buildings->AddBuilding(std::make_shared<BuildingVo>());
    stacks->AddUnitStack(player, "stack");
    ASSERT_EQ(units->GetPlayer(), player);

    // Nothing was saved, so each load has to leave an empty model rather than keep what was there.
    // The remembered player must go as well, or `GetPlayer()` would return a unit that is no
    // longer in the list.
    units->Load();
    buildings->Load();
    stacks->LoadUnits(units->AllUnits());

    EXPECT_TRUE(units->AllUnits().empty());
    EXPECT_EQ(units->GetPlayer(), nullptr);
    EXPECT_TRUE(buildings->AllBuildings().empty());
    EXPECT_TRUE(stacks->GetAllUnits().empty());
}

TEST_F(LevelEntityModelsTest, UnitStacks) {
    const auto a = MakeUnit("a", 10);
    const auto b = MakeUnit("b", 10);
    const auto c = MakeUnit("c", 10);
    const auto stacks = Create<UnitStackModel>();

    // An empty set of stacks deletes the key, and then rebuilds nothing.
    store->Save("unit_stack_model", std::vector<UnitStackMap>{{"a", "s1"}});
    stacks->Save();
    EXPECT_FALSE(stacks->HasSavedProgress());
    stacks->LoadUnits({a, b});
    EXPECT_TRUE(stacks->GetAllUnits().empty());

    // The stack s2 is created before s1, so the saved order shows creation order and not sorting
    // by name.
    stacks->AddUnitStack(b, "s2");
    stacks->AddUnitStack(a, "s1");
    stacks->AddUnitStack(c, "s1");
    // A different object with the same id counts as the same unit, so s1 stays at a and c.
    stacks->AddUnitStack(MakeUnit("a", 99), "s1");  // the same unit again: not added
    ASSERT_NE(stacks->GetAllUnitsIn("s1"), nullptr);
    EXPECT_EQ(IdsOf(*stacks->GetAllUnitsIn("s1")), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(stacks->GetAllUnitsIn("none"), nullptr);
    EXPECT_EQ(stacks->FindUnitStack(*c), "s1");
    // Positions count from zero: a is at 0 and c at 1. A unit in no stack gives an empty name and
    // -1.
    EXPECT_EQ(stacks->FindUnitPositionInStack(*c), 1);
    EXPECT_EQ(stacks->FindUnitStack(*MakeUnit("x", 1)), "");
    EXPECT_EQ(stacks->FindUnitPositionInStack(*MakeUnit("x", 1)), -1);

    // Stack and unit order survive a save; a unit that is gone is skipped.
    stacks->Save();
    // The record is a flat list with one unit and its stack per entry, written stack by stack.
    // That is why b comes first, although a has the lower id.
    EXPECT_EQ(store->Load("unit_stack_model", std::vector<UnitStackMap>()),
              (std::vector<UnitStackMap>{{"b", "s2"}, {"a", "s1"}, {"c", "s1"}}));
    const auto restored = Create<UnitStackModel>();
    restored->Load();
    EXPECT_TRUE(restored->GetAllUnits().empty());  // stacks wait for LoadUnits
    // The units are passed as c, a, but the saved order wins and s1 becomes a, c. Unit b is not
    // passed, so its stack s2 is not created at all and no empty stack is left behind.
    restored->LoadUnits({c, a});
    std::vector<std::string> order;
    for (const auto& [stackId, stack] : restored->GetAllUnits()) {
        // `front()` needs a stack with at least one unit, which holds here because stacks without
        // units are not rebuilt.
        order.push_back(stackId + ":" + IdsOf(stack).front());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"s1:a"}));
    EXPECT_EQ(IdsOf(*restored->GetAllUnitsIn("s1")), (std::vector<std::string>{"a", "c"}));

    // This empties the memory only; the stored key stays until `Clear()` deletes it.
    restored->RemoveAllUnits();
    EXPECT_TRUE(restored->GetAllUnits().empty());
    EXPECT_TRUE(restored->HasSavedProgress());
    restored->Clear();
    EXPECT_FALSE(restored->HasSavedProgress());
}

TEST_F(LevelEntityModelsTest, LevelDataRecordsExistBeforeTheFirstLoad) {
    const auto levelData = Create<RuntimeLevelDataModel>();
    // Callers may use both records straight after creation, without a null check and without
    // calling `Load()` first.
    ASSERT_NE(levelData->runtimeLevelDataVo(), nullptr);
    ASSERT_NE(levelData->groundedDogTags(), nullptr);
    EXPECT_FALSE(levelData->HasSavedProgress());

    levelData->runtimeLevelDataVo()->killedEnemyUnitCount = 3;
    levelData->groundedDogTags()->AddGroundedTag({1, 0, 2}, Quaternion::identity(),
                                                 CurrencyType::DOG_TAG_YELLOW, 77);
    levelData->Save();
    EXPECT_TRUE(levelData->HasSavedProgress());
    store->DeleteKey("runtime_level_data_ground_tags");
    EXPECT_FALSE(levelData->HasSavedProgress());  // both keys are needed

    // The two records load separately: the kill count of 3 is still stored, while the tags, whose
    // key is gone, become a fresh record without the tag of 77.
    levelData->Load();
    EXPECT_EQ(levelData->runtimeLevelDataVo()->killedEnemyUnitCount, 3);
    EXPECT_FALSE(levelData->groundedDogTags()->groundedDogTags.has_value());

    // `Clear()` resets the records in memory and deletes the stored keys, so the store ends up
    // empty.
    levelData->Clear();
    EXPECT_EQ(levelData->runtimeLevelDataVo()->killedEnemyUnitCount, 0);
    EXPECT_TRUE(store->Keys().empty());
}

}  // namespace
}  // namespace sv
