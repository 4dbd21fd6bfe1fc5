/*
 * Drives both building managers through the model signals and checks what becomes of the pooled
 * objects and of the views' lists. The fixture registers a counting building under each pool key,
 * puts both views and both mediators on one object, and injects each of them before OnRegister. A
 * test dispatches a record, then follows that record's gameObjectRef to the building it was given.
 * The pool's idle counts tell how many objects are out, and the update counters tell which
 * buildings a notice reached.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/BaseBuildingMono.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/managers/BuildingManagerMediator.h"
#include "game/entities/managers/BuildingManagerView.h"
#include "game/entities/managers/HqBuildingManagerMediator.h"
#include "game/entities/managers/HqBuildingManagerView.h"
#include "platform/ioc/InjectionBinder.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Counts the refreshes its record asks for.
class CountingHqBuilding : public HqBuildingKind<HqBuildingVo> {
public:
    // Calls through to the real handler first, so the count is added to the normal behaviour and
    // does not replace it.
    void OnUnitVoUpdated() override {
        HqBuildingKind::OnUnitVoUpdated();
        ++updates;
    }
    int updates = 0;
};

class CountingBuilding : public BaseBuildingMono {
public:
    void OnUnitVoUpdated() override {
        BaseBuildingMono::OnUnitVoUpdated();
        ++updates;
    }
    int updates = 0;
};

constexpr const char* kHqKey = "HQ_Tent_1";
constexpr const char* kBuildingKey = "Test_Building";
// Objects registered under each key. Out subtracts the idle count from this number, so both keys
// must be registered with it. It also leaves spares beyond the two that the double load test
// takes, so the second load can be handed different objects.
constexpr int kPooled = 6;

// Both managers on one object, registered with their mediators as the level context does.
class BuildingManagerTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate(kHqKey, [](GameObject& go) { go.AddComponent<CountingHqBuilding>(); }, kPooled);
        RegisterTemplate(kBuildingKey, [](GameObject& go) { go.AddComponent<CountingBuilding>(); }, kPooled);
        // Aliasing an empty shared_ptr gives a pointer that owns nothing, so the binder can hand
        // out the fixture's own pool member without ever deleting it.
        binder.Bind<IObjectPoolModel>().ToValue(std::shared_ptr<IObjectPoolModel>(std::shared_ptr<void>(), &pool));
        binder.Bind<ModelSignals>().ToValue(modelSignals);

        GameObject* managers = GameObject::Create("Managers");
        // Kept inactive while the views are added, so that auto registration is off and the
        // injections are filled before the object becomes active.
        managers->SetActive(false);
        hqView = managers->AddComponent<HqBuildingManagerView>();
        view = managers->AddComponent<BuildingManagerView>();
        for (MVCPoolView* each : {static_cast<MVCPoolView*>(hqView), static_cast<MVCPoolView*>(view)}) {
            each->SetAutoRegisterWithContext(false);
            binder.Inject(*each);
        }
        managers->SetActive(true);
        // The views go into the binder before the mediators are injected, so that a mediator can
        // be handed its view.
        binder.Bind<HqBuildingManagerView*>().ToValue(hqView);
        binder.Bind<BuildingManagerView*>().ToValue(view);
        hqMediator = managers->AddComponent<HqBuildingManagerMediator>();
        mediator = managers->AddComponent<BuildingManagerMediator>();
        binder.Inject(*hqMediator);
        binder.Inject(*mediator);
        hqMediator->OnRegister();
        mediator->OnRegister();
    }
    void TearDown() override {
        // One pointer stands for both mediators: a test that has removed them sets hqMediator to
        // null, and neither gets a second OnRemove here.
        if (hqMediator != nullptr) {
            hqMediator->OnRemove();
            mediator->OnRemove();
        }
        BattlefieldTest::TearDown();
    }

    // Makes a new record on each call, so two calls with one id give two distinct records. Tests
    // use that to show that a building is matched by id and not by pointer.
    std::shared_ptr<HqBuildingVo> Hq(const std::string& id, const Vector3& at = {}) {
        auto vo = std::make_shared<HqBuildingVo>();
        vo->id = id;
        vo->name = "Tent " + id;
        vo->poolKey = PoolKey::HQ_Tent_1;
        vo->cachedPosition = at;
        return vo;
    }
    // Null when the record has no object, and also when its object carries no CountingHqBuilding.
    static CountingHqBuilding* BuildingOf(const BaseGameEntityVo& vo) {
        return vo.gameObjectRef ? vo.gameObjectRef->GetComponent<CountingHqBuilding>() : nullptr;
    }
    // Objects of `key` handed out and not yet back.
    std::size_t Out(const char* key) const { return kPooled - pool.idleCount(key); }

    InjectionBinder binder;
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    HqBuildingManagerView* hqView = nullptr;
    BuildingManagerView* view = nullptr;
    HqBuildingManagerMediator* hqMediator = nullptr;
    BuildingManagerMediator* mediator = nullptr;
};

TEST_F(BuildingManagerTest, AnAddedRecordGetsAPooledObjectBoundAndPlaced) {
    const auto vo = Hq("a", {3, 0, -2});
    modelSignals->OnHqBuildingAdded.Dispatch(vo);
    CountingHqBuilding* building = BuildingOf(*vo);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->hqBuildingVo(), vo);
    EXPECT_TRUE(building->gameObject()->activeInHierarchy());
    test::ExpectNear(building->transform()->position(), {3, 0, -2});
    EXPECT_EQ(hqView->buildings().size(), 1u);
}

// Taking b out of the middle moves c to a lower index than the one it was added at. A stored index
// that was not corrected would send c's update to the wrong building or past the end of the list.
TEST_F(BuildingManagerTest, AfterAMiddleRemovalUpdatesStillReachTheLaterBuildings) {
    const auto a = Hq("a");
    const auto b = Hq("b");
    const auto c = Hq("c");
    for (const auto& vo : {a, b, c}) {
        modelSignals->OnHqBuildingAdded.Dispatch(vo);
    }
    CountingHqBuilding* removed = BuildingOf(*b);
    modelSignals->OnHqBuildingRemoved.Dispatch(Hq("b"));  // another record of the same id
    EXPECT_FALSE(removed->gameObject()->activeSelf());
    EXPECT_EQ(Out(kHqKey), 2u);

    modelSignals->OnHqBuildingUpdated.Dispatch(c);
    modelSignals->OnHqBuildingUpdated.Dispatch(Hq("a"));  // found by id, not in the map
    EXPECT_EQ(BuildingOf(*c)->updates, 1);
    EXPECT_EQ(BuildingOf(*a)->updates, 1);
    EXPECT_EQ(removed->updates, 0);

    // The map still gives the last building its place after another addition.
    modelSignals->OnHqBuildingAdded.Dispatch(Hq("d"));
    modelSignals->OnHqBuildingRemoved.Dispatch(a);
    modelSignals->OnHqBuildingUpdated.Dispatch(c);
    EXPECT_EQ(BuildingOf(*c)->updates, 2);
    ASSERT_EQ(hqView->buildings().size(), 2u);
    // Index 0 shows that a removal keeps the order. The list goes a, b, c, then a, c, then a, c,
    // d, then c, d. Filling the gap with the last entry would have put d first.
    EXPECT_EQ(hqView->buildings()[0].get(), BuildingOf(*c));
}

TEST_F(BuildingManagerTest, LoadingTwiceLeavesEachBuildingOnceAndPoolsTheEarlierObjects) {
    const std::vector<std::shared_ptr<HqBuildingVo>> list = {Hq("a"), Hq("b")};
    modelSignals->OnHqBuildingsLoaded.Dispatch(list);
    // Saved before the second load, which points the record at another object.
    const Ref<GameObject> first = list[0]->gameObjectRef;
    modelSignals->OnHqBuildingsLoaded.Dispatch(list);
    EXPECT_EQ(hqView->buildings().size(), 2u);
    // Two and not four: the second load gave the first two objects back.
    EXPECT_EQ(Out(kHqKey), 2u);
    for (const auto& vo : list) {
        ASSERT_NE(BuildingOf(*vo), nullptr);
        EXPECT_TRUE(vo->gameObjectRef->activeSelf());
    }
    // The pool hands out its oldest idle object first: the earlier ones went back.
    EXPECT_NE(list[0]->gameObjectRef.get(), first.get());
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(BuildingManagerTest, UnknownRecordsAndASecondAddChangeNothing) {
    LogCapture log;
    const auto a = Hq("a");
    modelSignals->OnHqBuildingAdded.Dispatch(a);
    const Ref<GameObject> object = a->gameObjectRef;
    modelSignals->OnHqBuildingAdded.Dispatch(a);
    modelSignals->OnHqBuildingAdded.Dispatch(Hq("a"));
    // The two lines come from adding the same record again and from adding another record with the
    // same id; both are turned away.
    EXPECT_EQ(log->Count("is already in the scene"), 2u);
    EXPECT_EQ(hqView->buildings().size(), 1u);
    EXPECT_EQ(Out(kHqKey), 1u);
    EXPECT_EQ(a->gameObjectRef.get(), object.get());

    modelSignals->OnHqBuildingUpdated.Dispatch(Hq("ghost"));
    modelSignals->OnHqBuildingRemoved.Dispatch(Hq("ghost"));
    EXPECT_EQ(BuildingOf(*a)->updates, 0);
    EXPECT_EQ(hqView->buildings().size(), 1u);
    // The level-up notice is not the manager's.
    modelSignals->OnHqBuildingLevelUpdated.Dispatch(a);
    EXPECT_EQ(BuildingOf(*a)->updates, 0);
}

TEST_F(BuildingManagerTest, TheLevelBuildingsFollowTheirOwnNoticesOnly) {
    auto crate = std::make_shared<BuildingVo>();
    crate->id = "crate";
    crate->poolKey = PoolKey::Test_Building;
    modelSignals->OnBuildingAdded.Dispatch(crate);
    // Shares the crate's id on purpose. An update on the Hq signal must not reach a building of
    // the other manager even when the ids match.
    modelSignals->OnHqBuildingUpdated.Dispatch(Hq("crate"));
    auto* building = crate->gameObjectRef->GetComponent<CountingBuilding>();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->updates, 0);
    modelSignals->OnBuildingUpdated.Dispatch(crate);
    EXPECT_EQ(building->updates, 1);
    EXPECT_TRUE(hqView->buildings().empty());
    EXPECT_EQ(view->buildings().size(), 1u);
}

TEST_F(BuildingManagerTest, RemovingTheMediatorsReturnsEveryBuildingAndStopsListening) {
    modelSignals->OnHqBuildingsLoaded.Dispatch({Hq("a"), Hq("b")});
    auto crate = std::make_shared<BuildingVo>();
    crate->id = "crate";
    crate->poolKey = PoolKey::Test_Building;
    modelSignals->OnBuildingAdded.Dispatch(crate);
    hqMediator->OnRemove();
    mediator->OnRemove();
    // TearDown tests this pointer alone, so clearing it is enough to keep both mediators from
    // being removed twice.
    hqMediator = nullptr;
    EXPECT_EQ(Out(kHqKey), 0u);
    EXPECT_EQ(Out(kBuildingKey), 0u);
    // With no listener left, the added record takes nothing from the pool and the count of objects
    // out stays at zero.
    modelSignals->OnHqBuildingAdded.Dispatch(Hq("c"));
    EXPECT_EQ(Out(kHqKey), 0u);
}

TEST_F(BuildingManagerTest, ARecordWithoutAPoolIsLoggedAndNotListed) {
    LogCapture log;
    auto vo = Hq("x");
    // The fixture registers no template under this key, so no object can be had. The record must
    // then stay without one and out of the list, where an entry with no building behind it would
    // trip later updates.
    vo->poolKey = PoolKey::HQ_Statue_1;
    modelSignals->OnHqBuildingAdded.Dispatch(vo);
    EXPECT_TRUE(hqView->buildings().empty());
    EXPECT_FALSE(vo->gameObjectRef);
    EXPECT_TRUE(log->Contains(LogType::Error, "HQ_Statue_1"));
}

}  // namespace
}  // namespace sv
