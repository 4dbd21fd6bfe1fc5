/*
 * Builds the surroundings a player test needs on top of CurrencyTest: signals, models, a camera,
 * an armed soldier, and a PlayerView with its PlayerMediator. SetUp binds the shared objects
 * first, then creates the soldier and the view, and only then injects and registers the mediator,
 * which depends on them. Tests send input through the same signal objects and read the results
 * from the soldier or a RecordingMount. The level is not started here, so a test can still change
 * its starting state before calling StartLevel.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/TutorialModel.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/managers/PlayerMediator.h"
#include "game/entities/managers/PlayerView.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "tests/game/entities/CurrencyTest.h"

namespace sv {

// A mount that keeps every direction it is told.
class RecordingMount : public BaseMount {
public:
    std::vector<Vector3> moves;
    void Move(const Vector3& direction) override { moves.push_back(direction); }
    bool hasDriver() const override { return false; }
    void AttachDriver(PlayerSoldier&) override {}
    void DetachCurrentDriver() override {}
};

// The level around the player: his soldier from the game's template in the unit model, the
// main camera, and the player view with its mediator wired as the level context wires them.
class PlayerTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        RegisterMediator();
        // Half a second between shots and a range of 12: the figures that boosted ranges are
        // compared with.
        rifle = AddWeaponRow(WeaponType::MAUSER_RIFLE, 0.5f, 12.0f);
        RegisterTemplate("MAUSER_RIFLE", [](GameObject& go) {
            go.AddComponent<MauserWeapon>()->weaponType = WeaponType::MAUSER_RIFLE;
        });
        RegisterTemplate(
            "PlayerPrefab",
            [](GameObject& go) {
                ObjectBuilder root(go);
                BuildPlayerSoldier(root);
            },
            1);
        // Bound to the instances the fixture holds, so what a test dispatches reaches the
        // listeners of the injected mediator.
        binder.Bind<InputSignals>().ToValue(inputSignals);
        binder.Bind<CameraSignals>().ToValue(cameraSignals);
        binder.Bind<UISignals>().ToValue(uiSignals);
        // The totals alone: the service's own start-up is not what these tests are about.
        binder.Bind<EquipmentService>().ToValue(equipment).ToInject(false);
        binder.Bind<IPlayerPrefs>().ToValue(std::shared_ptr<IPlayerPrefs>(playerPrefs));
        // Singletons, so the instances fetched below are the same ones the mediator is given.
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<ITutorialModel>().To<TutorialModel>().ToSingleton();
        unitModel = binder.GetInstance<IRuntimeUnitModel>();
        tutorials = binder.GetInstance<ITutorialModel>();

        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();

        soldier = static_cast<PlayerSoldier*>(Spawn(PoolKey::PlayerPrefab, 0, {}, {100}));
        soldier->unitVo()->unitStatsVo.isControlledByPlayer = true;
        soldier->unitVo()->weaponType = WeaponType::MAUSER_RIFLE;
        soldier->OnUnitVoUpdated();
        // The mediator finds its soldier through this model when the level is initialised; with
        // the unit taken out it has no player.
        unitModel->AddUnit(soldier->unitVo());

        GameObject* managers = GameObject::Create("Player");
        // Inactive while the view is added, so that automatic registration is switched off before
        // the view wakes. The fixture does the wiring itself.
        managers->SetActive(false);
        playerView = managers->AddComponent<PlayerView>();
        playerView->SetAutoRegisterWithContext(false);
        managers->SetActive(true);
        binder.Bind<PlayerView*>().ToValue(playerView);
        playerMediator = managers->AddComponent<PlayerMediator>();
        // Injection comes before OnRegister, which needs the injected signals and models to attach
        // its listeners.
        binder.Inject(*playerMediator);
        playerMediator->OnRegister();
        Engine::Step(1.0f / 60.0f);  // started: the view has its camera
    }

    // The mediator is removed before the base fixture is torn down, unless the test has already
    // removed it and left the pointer null.
    void TearDown() override {
        if (playerMediator != nullptr) {
            playerMediator->OnRemove();
        }
        CurrencyTest::TearDown();
    }

    // The level's start as the level road signals it.
    void StartLevel() {
        // Initialisation sets the player up, so it goes out before the start signal.
        levelSignals->OnLevelInitilized.Dispatch();
        levelSignals->LevelStart.Dispatch();
    }
    // Clearing the pointer keeps TearDown from removing the mediator a second time; tests must not
    // use it afterwards.
    void RemovePlayerMediator() {
        playerMediator->OnRemove();
        playerMediator = nullptr;
    }

    // Sets the mount field alone and does not call the soldier's mount hook, so his collider,
    // weapon and disc stay as on foot. That is enough to see where steering orders go.
    RecordingMount* Ride(MountType type) {
        auto* mount = GameObject::Create("Mount")->AddComponent<RecordingMount>();
        mount->mountType = type;
        soldier->currentMount = mount;
        return mount;
    }

    std::shared_ptr<InputSignals> inputSignals = std::make_shared<InputSignals>();
    std::shared_ptr<CameraSignals> cameraSignals = std::make_shared<CameraSignals>();
    std::shared_ptr<UISignals> uiSignals = std::make_shared<UISignals>();
    std::shared_ptr<EquipmentService> equipment = std::make_shared<EquipmentService>();
    std::shared_ptr<MemoryPlayerPrefs> playerPrefs = std::make_shared<MemoryPlayerPrefs>();
    std::shared_ptr<IRuntimeUnitModel> unitModel;
    std::shared_ptr<ITutorialModel> tutorials;
    std::shared_ptr<WeaponVo> rifle;
    // Plain pointers, filled in by SetUp; the components belong to their game objects and not to
    // the fixture.
    Camera* camera = nullptr;
    PlayerSoldier* soldier = nullptr;
    PlayerView* playerView = nullptr;
    PlayerMediator* playerMediator = nullptr;
};

}  // namespace sv
