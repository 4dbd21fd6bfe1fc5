#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/app/StickFinger.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/vo/GroundedDogTagsVo.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {

// The running level seen from the player's side: his soldier walked by the joystick, his
// wallet, the buildings and their zones, tags laid on the ground as the game lays them.
class ZoneHarness : public LevelHarness {
protected:
    std::shared_ptr<HqBuildingVo> Building(BuildingType type) const {
        return Get<IRuntimeHqModel>()->GetBuildingByType(type);
    }
    std::shared_ptr<HqBuildingVo> Building(const std::string& name) const {
        for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
            if (building->name == name) {
                return building;
            }
        }
        return nullptr;
    }
    PlayerSoldier& Soldier() const {
        return *Get<IRuntimeUnitModel>()->GetPlayer()->gameObjectRef->GetComponent<PlayerSoldier>();
    }
    CurrencyVo& Wallet() const { return *Get<IPlayerModel>()->PlayerCurrency(); }
    Vector3 SoldierPosition() const { return Soldier().transform()->position(); }

    // Steers the joystick towards the point until the soldier stands on it, then lets go.
    bool WalkTo(Vector3 target, float maxSeconds = 20.0f) {
        const int frames = static_cast<int>(maxSeconds / kStep);
        for (int i = 0; i < frames; ++i) {
            Vector3 delta = target - SoldierPosition();
            delta.y = 0.0f;
            if (delta.magnitude() < kArrived) {
                Stop();
                Step(10);  // he comes to rest
                return true;
            }
            Steer(AxisFor(delta));
            Step();
        }
        Stop();
        return false;
    }

    // The centre of the building's upgrade slot that is shown.
    static Vector3 SlotOf(const HqBuildingVo& building) {
        for (auto* slot :
             building.gameObjectRef->GetComponentsInChildren<UpgradeSlotInteractable>(false)) {
            return slot->transform()->position();
        }
        ADD_FAILURE() << building.name << " shows no upgrade slot";
        return {};
    }
    // The centre of the building's zone of the type.
    static Vector3 AreaOf(const HqBuildingVo& building, InteractableType type) {
        for (auto* area :
             building.gameObjectRef->GetComponentsInChildren<GenericBuildingInteractable>(true)) {
            if (area->interactableType() == type) {
                return area->transform()->position();
            }
        }
        ADD_FAILURE() << building.name << " has no zone of the type";
        return {};
    }

    // Tags laid on the ground the way a killed enemy leaves them.
    void DropTags(Vector3 at, CurrencyType type, int count, Quaternion rotation = {}) {
        for (int i = 0; i < count; ++i) {
            UnitCurrencySpawnArgs args;
            args.spawnPoint = at;
            args.spawnRotation = rotation;
            args.poolKey = PoolKey::DogTag;
            args.currencyType = type;
            Get<GameplaySignals>()->SpawnUnitCurrency.Dispatch(args);
        }
    }
    // The tags the level's ground table holds, in the order they were laid down.
    std::vector<StackableCurrency*> GroundTags() const {
        std::vector<StackableCurrency*> tags;
        for (const Ref<GameObject>& object :
             Get<IRuntimeLevelDataModel>()->groundedDogTags()->groundedCurrencyArray()) {
            if (object) {
                tags.push_back(object->GetComponent<StackableCurrency>());
            }
        }
        return tags;
    }

    // Out of every zone, far from the headquarters.
    Vector3 OpenGround() const {
        return Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::RANK_AREA)->gameObjectRef
                   ->transform()
                   ->position() +
               Vector3(0.0f, 0.0f, -14.0f);
    }

    // The joystick direction that moves the soldier along `delta`, through the camera as the
    // player sees it.
    static Vector2 AxisFor(const Vector3& delta) { return StickFinger::AxisFor(delta); }

private:
    static constexpr float kArrived = 0.2f;
};

}  // namespace sv::test
