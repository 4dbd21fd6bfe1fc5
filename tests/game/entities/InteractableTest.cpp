/*
 * Moves a soldier in and out of trigger areas and records the enter and exit events as text, then
 * checks how areas find the object they stand for. WalkTo() moves the body and steps the engine
 * once; the contact is reported by the soldier itself or by a child detector, and Note() turns it
 * into an entry such as "enter pad". The soldier starts at x -5, outside the pad, which reaches
 * from -1 to 1.
 */
#include <string>
#include <vector>

#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/buildings/BasicBuilding.h"
#include "game/entities/interaction/Detectors.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

class Walker : public BaseUnitMono {};

class Hut : public BasicBuilding {};

class InteractableTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate("PlayerPrefab", [](GameObject& go) {
            go.AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
            // A kinematic body goes where MovePosition sends it and is not pulled down by gravity.
            go.AddComponent<Rigidbody>()->SetIsKinematic(true);
            go.AddComponent<Walker>();
        });
        soldier = Spawn(PoolKey::PlayerPrefab, 0, {{-5, 0, 0}});
        soldier->OnInteractableEnter.Add([this](IInteractable& i) { Note("enter", i); });
        soldier->OnInteractableExit.Add([this](IInteractable& i) { Note("exit", i); });
        GameObject* pad = GameObject::Create("pad");
        pad->transform()->SetPosition({0, 1, 0});
        padCollider = pad->AddComponent<BoxCollider>();
        padCollider->SetSize({2, 2, 2});
        padCollider->SetIsTrigger(true);
        area = pad->AddComponent<GenericGameObjectIntractable>();
        area->_interactableType = InteractableType::CHARGE_AREA;
        area->referencedGameObject = pad;
    }
    void Note(const char* what, IInteractable& i) {
        events.push_back(std::string(what) + " " + i.GetGameObject()->name());
    }
    void WalkTo(const Vector3& position) {
        soldier->GetComponent<Rigidbody>()->MovePosition(position);
        // MovePosition is carried out by the physics step, so nothing is reported until the engine
        // advances.
        Engine::Step(0.02f);
    }

    BaseUnitMono* soldier = nullptr;
    BoxCollider* padCollider = nullptr;
    GenericGameObjectIntractable* area = nullptr;
    std::vector<std::string> events;
};

TEST_F(InteractableTest, EnterOnceAndExitOnLeaving) {
    WalkTo({0, 0, 0});
    // Still inside the pad, so no second enter is due.
    WalkTo({0.2f, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"enter pad"}));
    WalkTo({5, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"enter pad", "exit pad"}));
    EXPECT_EQ(area->interactableType(), InteractableType::CHARGE_AREA);
}

TEST_F(InteractableTest, DisabledInteractionReportsNeitherWay) {
    area->SetDisableInteraction(true);
    WalkTo({0, 0, 0});
    WalkTo({5, 0, 0});
    EXPECT_TRUE(events.empty());

    // This second switch sits on the soldier: the area is enabled again, yet walking in from x 5
    // reports nothing.
    soldier->disableAutomaticInteractionInvoker = true;
    area->SetDisableInteraction(false);
    WalkTo({0, 0, 0});
    EXPECT_TRUE(events.empty());
}

TEST_F(InteractableTest, AColliderSwitchedOffInsideGivesNoExit) {
    WalkTo({0, 0, 0});
    // An enter is not sure to be followed by an exit, so listeners cannot rely on pairs.
    padCollider->SetEnabled(false);
    WalkTo({5, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"enter pad"}));
}

TEST_F(InteractableTest, AChildDetectorReportsForItsUnit) {
    soldier->disableAutomaticInteractionInvoker = true;
    GameObject* sensor = GameObject::Create("sensor", soldier->transform());
    // With the soldier at x -3 the sensor sits at -3 + 3 = 0, the middle of the pad; before the
    // walk it is at -2. The switch set above silences the soldier's own reports but not the
    // detector's.
    sensor->transform()->SetLocalPosition({3, 1, 0});
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
    sensor->AddComponent<InteractionDetector>()->baseUnitMono = soldier;
    WalkTo({-3, 0, 0});  // the sensor reaches the pad, the soldier does not
    EXPECT_EQ(events, (std::vector<std::string>{"enter pad"}));
}

TEST_F(InteractableTest, AUnitAreaNamesItsUnit) {
    GameObject* seat = GameObject::Create("seat", soldier->transform());
    auto* unitArea = seat->AddComponent<GenericUnitInteractable>();
    EXPECT_EQ(unitArea->GetGameObject(), nullptr);
    // The unit is not looked up on demand: the area names nothing until this call has found the
    // soldier above it.
    unitArea->AutoFind();
    EXPECT_EQ(unitArea->GetGameObject(), soldier->gameObject());
}

TEST_F(InteractableTest, BuildingAreasNameTheirBuilding) {
    GameObject* building = GameObject::Create("hut");
    auto* hut = building->AddComponent<Hut>();
    // The pad is two levels below the building, so the search has to go up past Level_0.
    GameObject* pad = GameObject::Create("pad", GameObject::Create("Level_0", building->transform())->transform());
    auto* storage = pad->AddComponent<GenericBuildingInteractable>();
    storage->_interactableType = InteractableType::STORAGE_AREA_DEPOSIT;
    // Found on first use, and kept.
    EXPECT_EQ(storage->GetGameObject(), building);
    EXPECT_EQ(storage->rootHqBuilding.get(), hut);
    EXPECT_EQ(storage->interactableType(), InteractableType::STORAGE_AREA_DEPOSIT);

    auto* slot = pad->AddComponent<UpgradeSlotInteractable>();
    // The stored type is overruled: an upgrade slot reports UPGRADE_AREA even with another value
    // in the field. Unlike the storage area, it names no building before Validate().
    slot->_interactableType = InteractableType::CHARGE_AREA;
    EXPECT_EQ(slot->interactableType(), InteractableType::UPGRADE_AREA);
    EXPECT_EQ(slot->GetGameObject(), nullptr);
    slot->Validate();
    EXPECT_EQ(slot->GetGameObject(), building);
    EXPECT_FALSE(slot->disableInteraction());
}

}  // namespace
}  // namespace sv
