/*
 * Exercises the level's camera switching from the view up to the signals that command it. The view
 * picks a camera by giving it priority 100 and the rest 0, and keeps a static flag that tells
 * whether a pan is active. The first fixture builds a view with plain virtual cameras and calls it
 * directly, and a separate test inspects the rig used by the level. The last fixture puts a
 * mediator on the same view, so signals go in, camera priorities change, and the view's pan events
 * come back out as signals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/managers/CameraManagerMediator.h"
#include "game/entities/managers/CameraManagerRig.h"
#include "game/entities/managers/CameraManagerView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/EnumTable.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using Key = CameraKey;
// The order must match the enum's values: cameras are created in this order and later looked up by
// the number of their key.
constexpr Key kKeys[] = {Key::PLAYER_CAMERA, Key::PAN_CAMERA, Key::CUT_CAMERA, Key::PLANE_CAMERA,
                         Key::CLOSE_PAN_CAMERA};

// A camera manager with one virtual camera per key under it, as the level scene holds it.
class CameraManagerViewTest : public ::testing::Test {
protected:
    // The manager is switched off before the view is added, so the view does not wake until Wake
    // is called. That leaves time to fill its camera map, and lets a test set up state that waking
    // should clear.
    void SetUp() override {
        Engine::Reset();
        manager = GameObject::Create("CameraManager");
        manager->SetActive(false);
        view = manager->AddComponent<CameraManagerView>();
        view->SetAutoRegisterWithContext(false);
        for (const Key key : kKeys) {
            GameObject* go = GameObject::Create(std::string(Enum<Key>::Name(key)), manager->transform());
            auto* camera = go->AddComponent<VirtualCamera>();
            cameras.push_back(camera);
            view->cameraMap.push_back({camera, key});
        }
        target = GameObject::Create("Target")->transform();
        view->OnPanInOutStarted.Add([this] { events.emplace_back("started"); });
        view->OnPanInOutFinished.Add([this] { events.emplace_back("finished"); });
    }
    // The time scale is put back because a test here pauses the game, and the pause would
    // otherwise reach the tests that follow.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Engine::Reset();
    }
    void Wake() { manager->SetActive(true); }

    VirtualCamera* Cam(Key key) const { return cameras[static_cast<std::size_t>(key)]; }
    // Listed in the order of the keys, including a camera that a test has removed from the view's
    // map.
    std::vector<int> Priorities() const {
        std::vector<int> out;
        for (const VirtualCamera* camera : cameras) {
            out.push_back(camera->Priority());
        }
        return out;
    }
    // Frames of real time, the game paused or not.
    static void RealSeconds(float seconds, float dt = 0.05f) {
        // The small margin stops rounding in the running sum from adding a step: one second at
        // 0.05 is 20 steps, not 21.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Engine::Step(dt);
        }
    }

    GameObject* manager = nullptr;
    CameraManagerView* view = nullptr;
    std::vector<VirtualCamera*> cameras;
    Transform* target = nullptr;
    std::vector<std::string> events;
};

TEST_F(CameraManagerViewTest, OnWakingTheCamerasLeaveForTheSceneRootAndNoPanIsLeftOver) {
    // The flag is static and can outlive a view, so it is raised before waking to stand for a pan
    // left by an earlier one.
    CameraManagerView::IsCameraPanActive = true;
    Wake();
    for (VirtualCamera* camera : cameras) {
        EXPECT_EQ(camera->transform()->parent(), nullptr);
    }
    EXPECT_FALSE(CameraManagerView::IsCameraPanActive);
}

TEST_F(CameraManagerViewTest, TheChosenCameraGetsPriorityAHundredTheOthersNone) {
    Wake();
    for (const Key key : kKeys) {
        view->SwitchToCamera(key);
        std::vector<int> expected(5, 0);
        expected[static_cast<std::size_t>(key)] = 100;
        EXPECT_EQ(Priorities(), expected) << Enum<Key>::Name(key);
    }
    // A key nobody maps: every camera idles, and aiming it touches none.
    view->cameraMap.erase(view->cameraMap.begin() + 2);
    // Index 2 held CUT_CAMERA, so the cut finds no entry. CLOSE_PAN_CAMERA, chosen last by the
    // loop, must still drop from 100 to 0.
    view->CutToObject(target);
    EXPECT_EQ(Priorities(), std::vector<int>(5, 0));
    for (VirtualCamera* camera : cameras) {
        EXPECT_EQ(camera->Follow(), nullptr);
    }
}

// All three moves set both the follow and the look-at target and make their camera live, but the
// plain pan alone raises the pan flag.
TEST_F(CameraManagerViewTest, EachMoveAimsItsOwnCamera) {
    Wake();
    struct Case {
        const char* name;
        std::function<void(CameraManagerView&, Transform*)> move;
        Key key;
        bool panFlag;
    };
    const Case cases[] = {
        {"pan", [](CameraManagerView& v, Transform* t) { v.PanToObject(t); }, Key::PAN_CAMERA, true},
        {"cut", [](CameraManagerView& v, Transform* t) { v.CutToObject(t); }, Key::CUT_CAMERA, false},
        {"close pan", [](CameraManagerView& v, Transform* t) { v.PanCloseToObject(t); }, Key::CLOSE_PAN_CAMERA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lowered before each case, since the pan leaves it raised and the cut after it would seem
        // to have raised it.
        CameraManagerView::IsCameraPanActive = false;
        c.move(*view, target);
        EXPECT_EQ(Cam(c.key)->Follow(), target);
        EXPECT_EQ(Cam(c.key)->LookAt(), target);
        EXPECT_EQ(Cam(c.key)->Priority(), 100);
        EXPECT_EQ(CameraManagerView::IsCameraPanActive, c.panFlag);
    }
    // The flag is the player camera's to clear, even after no pan at all.
    CameraManagerView::IsCameraPanActive = true;
    view->CutToObject(target);
    EXPECT_TRUE(CameraManagerView::IsCameraPanActive);
    view->SwitchToPlayerCamera();
    EXPECT_FALSE(CameraManagerView::IsCameraPanActive);
    EXPECT_EQ(Cam(Key::PLAYER_CAMERA)->Priority(), 100);
}

// The pans begin at 0 s and 1 s, and each keeps its own return of 2 s. At 1.95 s the pan camera is
// still live; at 2.05 s the first return brings back the player camera, cutting the second pan
// short. The second return follows by 3.05 s and raises another finished event.
TEST_F(CameraManagerViewTest, APanInOutComesBackAfterTwoRealSecondsAndOverlappingPansReturnTwice) {
    Wake();
    // With the scale at zero, scaled time stands still, so a return can come only from a timer
    // that counts real time.
    Time::SetTimeScale(0.0f);
    view->PanInOutToObject(target);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(CameraManagerView::IsCameraPanActive);
    RealSeconds(1.0f);
    Transform* second = GameObject::Create("Second")->transform();
    view->PanInOutToObject(second);
    // A new pan takes over the camera's target at once, without waiting for the first to end.
    EXPECT_EQ(Cam(Key::PAN_CAMERA)->Follow(), second);
    RealSeconds(0.95f);
    EXPECT_EQ(Cam(Key::PAN_CAMERA)->Priority(), 100);
    RealSeconds(0.1f);
    EXPECT_EQ(Cam(Key::PLAYER_CAMERA)->Priority(), 100) << "paused, yet back";
    EXPECT_FALSE(CameraManagerView::IsCameraPanActive);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "finished"}));
    RealSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "finished", "finished"}));
}

// The near clip of -15 reaches all five cameras, not just the plane camera, and it is still there
// after switching back to the player.
TEST_F(CameraManagerViewTest, ThePlaneCameraLeavesEveryLensAtItsNearClip) {
    Wake();
    view->SwitchToPlaneCamera();
    view->SwitchToPlayerCamera();
    for (VirtualCamera* camera : cameras) {
        EXPECT_FLOAT_EQ(camera->m_Lens.NearClipPlane, -15.0f);
    }
}

TEST_F(CameraManagerViewTest, AViewDestroyedMidPanReturnsNothingAndClearsTheFlag) {
    Wake();
    view->PanInOutToObject(target);
    ASSERT_TRUE(CameraManagerView::IsCameraPanActive);
    Object::Destroy(manager);
    // One step lets the destruction take effect before the flag is read.
    Engine::Step(0.02f);
    EXPECT_FALSE(CameraManagerView::IsCameraPanActive) << "the next level may show its ads";
    // Runs past the 2 s at which the pan would have returned; a finished event here would mean its
    // timer outlived the view.
    RealSeconds(2.5f);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
}

// Uses no fixture, so it resets the engine itself before and after.
TEST(CameraManagerRigTest, TheLevelsRigHasACameraPerKeyLeftAtTheRootAndAnOrthographicMainCamera) {
    Engine::Reset();
    GameObject* managers = GameObject::Create("Managers");
    // The manager gets a parent of its own, so cameras without one must have been moved to the
    // scene root and not merely up beside the manager.
    ObjectBuilder root(*GameObject::Create("CameraManager", managers->transform()));
    CameraManagerRig::Build(root);
    auto* built = root.object()->GetComponent<CameraManagerView>();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->cameraMap.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(built->cameraMap[i].cameraKey, kKeys[i]);
        EXPECT_EQ(built->cameraMap[i].virtualCamera->transform()->parent(), nullptr);
    }
    VirtualCamera* player = built->CameraOf(Key::PLAYER_CAMERA);
    test::ExpectNear(player->followOffset, {0, 18, -12});
    // The player camera must be the live one straight after building, before any switch has been
    // asked for.
    EXPECT_EQ(CameraBrain::PickLiveCamera(), player);
    Camera* eye = Camera::main();
    ASSERT_NE(eye, nullptr);
    EXPECT_TRUE(eye->orthographic);
    EXPECT_NE(eye->GetComponent<CameraBrain>(), nullptr);
    Engine::Reset();
}

// The mediator carries the camera signals in and the pan events out.
class CameraManagerMediatorTest : public CameraManagerViewTest {
protected:
    // The view is woken first, then the bindings are made, because injection needs them.
    // Registering comes after injection, as it hooks up the signals and view the mediator was
    // given.
    void SetUp() override {
        CameraManagerViewTest::SetUp();
        Wake();
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<LevelSignals>().ToValue(levelSignals);
        binder.Bind<CameraSignals>().ToValue(cameraSignals);
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<CameraManagerView*>().ToValue(view);
        // Taken from the binder as a singleton, so units added by a test are the ones the mediator
        // finds.
        units = binder.GetInstance<IRuntimeUnitModel>();
        mediator = manager->AddComponent<CameraManagerMediator>();
        binder.Inject(*mediator);
        mediator->OnRegister();
        // These listen on the outgoing signals, apart from the view's own events, so an entry
        // proves that the mediator passed the event on.
        cameraSignals->OnPanInOutStarted.AddListener([this] { signals.emplace_back("started"); });
        cameraSignals->OnPanInOutFinished.AddListener([this] { signals.emplace_back("finished"); });
    }
    // The mediator is removed while its view still exists. A test that has removed it already sets
    // the pointer to null, which prevents a second removal.
    void TearDown() override {
        if (mediator != nullptr) {
            mediator->OnRemove();
        }
        CameraManagerViewTest::TearDown();
    }
    // Adds a record with an object of its own to the model; the player flag is what sets the
    // player's unit apart.
    std::shared_ptr<UnitVo> Unit(const char* name, bool player) {
        auto unit = std::make_shared<UnitVo>();
        unit->id = name;
        unit->unitStatsVo.isControlledByPlayer = player;
        unit->gameObjectRef = GameObject::Create(name);
        units->AddUnit(unit);
        return unit;
    }

    InjectionBinder binder;
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<CameraSignals> cameraSignals = std::make_shared<CameraSignals>();
    std::shared_ptr<IRuntimeUnitModel> units;
    CameraManagerMediator* mediator = nullptr;
    std::vector<std::string> signals;
};

// Level start is sent twice. With no units the follow target set by the scene must survive;
// afterwards the player has to be picked although an enemy was added before him.
TEST_F(CameraManagerMediatorTest, AtLevelStartThePlayerAndPlaneCamerasFollowThePlayer) {
    Transform* scene = GameObject::Create("SceneTarget")->transform();
    Cam(Key::PLAYER_CAMERA)->SetFollow(scene);
    levelSignals->LevelStart.Dispatch();
    EXPECT_EQ(Cam(Key::PLAYER_CAMERA)->Follow(), scene) << "no player: the scene's target stays";

    Unit("Enemy", false);
    const auto player = Unit("Player", true);
    levelSignals->LevelStart.Dispatch();
    EXPECT_EQ(view->currentPlayerRoot(), player->gameObjectRef.get());
    for (const Key key : {Key::PLAYER_CAMERA, Key::PLANE_CAMERA}) {
        EXPECT_EQ(Cam(key)->Follow(), player->gameObjectRef->transform());
        EXPECT_EQ(Cam(key)->LookAt(), player->gameObjectRef->transform());
    }
}

TEST_F(CameraManagerMediatorTest, SignalsMoveTheCamerasAndThePanIsReported) {
    const Ref<Transform> at(target);
    struct Case {
        const char* name;
        std::function<void()> send;
        Key live;
    };
    // Each row asks for a different camera from the row before, so a signal that did nothing would
    // leave its camera at 0 and fail.
    const Case cases[] = {
        {"cut", [&] { cameraSignals->CutToObject.Dispatch(at); }, Key::CUT_CAMERA},
        {"close pan", [&] { cameraSignals->PanCloseToObject.Dispatch(at); }, Key::CLOSE_PAN_CAMERA},
        {"plane", [&] { cameraSignals->SwitchToPlaneCamera.Dispatch(); }, Key::PLANE_CAMERA},
        {"pan", [&] { cameraSignals->PanToObject.Dispatch(at); }, Key::PAN_CAMERA},
        {"player", [&] { cameraSignals->SwitchToPlayerCamera.Dispatch(); }, Key::PLAYER_CAMERA},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(Cam(c.live)->Priority(), 100) << c.name;
    }
    cameraSignals->PanInOutToObject.Dispatch(at);
    EXPECT_EQ(Cam(Key::PAN_CAMERA)->Priority(), 100);
    // Just past the 2 s return. One started and one finished are expected, so the plain pan sent
    // in the table must not have been reported.
    RealSeconds(2.05f);
    EXPECT_EQ(signals, (std::vector<std::string>{"started", "finished"}));

    // The finished pan has left the player camera live, so a cut that still got through would take
    // its priority away.
    mediator->OnRemove();
    mediator = nullptr;
    cameraSignals->CutToObject.Dispatch(at);
    EXPECT_EQ(Cam(Key::PLAYER_CAMERA)->Priority(), 100) << "no longer listening";
}

}  // namespace
}  // namespace sv
