#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/Transform.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {

// A shipped level with the player's mounts at hand: what he rides, the mount units standing
// in the level, the mount building and its view, and the mount notices recorded in order
// ("attach <type>", "detach <type>", "killed <type>", "turret lost", "mech on").
class MountLevel : public StrikeLevel {
protected:
    bool StartMountLevel(int index = 0, int freePlanes = 0) {
        if (!StartAt(index, 0, freePlanes)) {
            return false;
        }
        const auto mounts = Get<MountSignals>();
        mounts->OnAttachCurrentPlayerMount.AddListener(
            [this](const Ref<BaseMount>& m) { events.push_back("attach " + TypeName(m)); });
        mounts->OnDetachCurrentPlayerMount.AddListener(
            [this](const Ref<BaseMount>& m) { events.push_back("detach " + TypeName(m)); });
        mounts->OnMountKilled.AddListener(
            [this](const Ref<BaseMount>& m) { events.push_back("killed " + TypeName(m)); });
        mounts->OnMinigunMountKilled.AddListener([this] { events.push_back("turret lost"); });
        mounts->OnMechAttachToPlayer.AddListener([this] { events.push_back("mech on"); });
        return true;
    }

    // The first tent rises and the pans it starts are over.
    void RaiseFirstTentAndSettle() {
        RaiseFirstTent();
        Step(5);
        ASSERT_TRUE(RunUntil([this] { return Count("control on") >= Count("control off"); }, 10.0f));
        Step();
        events.clear();
    }

    // The third level with its first tent up: the airport granted, its plane repaired and
    // loaded; the free-plane counts it announces from then on are kept.
    void StartAtAirport(int freePlanes) {
        ASSERT_TRUE(StartMountLevel(2, freePlanes));
        RaiseFirstTentAndSettle();
        airport = std::dynamic_pointer_cast<AirportHqBuildingVo>(
            Building(BuildingType::AIRPORT_BUILDING));
        ASSERT_TRUE(airport);
        ASSERT_FALSE(airport->isPlaneDestroyed);
        Get<ModelSignals>()->OnFreePlaneConsumableChanged.AddListener(
            [this](std::int32_t count) { freePlaneCounts.push_back(count); });
    }

    PlayerSoldier& Soldier() {
        return *Component<PlayerSoldier>(Get<IRuntimeUnitModel>()->GetPlayer());
    }
    BaseMount* Ridden() { return Soldier().currentMount.get(); }
    MountType RiddenType() { return Ridden() != nullptr ? Ridden()->mountType : MountType::NONE; }
    std::vector<std::shared_ptr<UnitVo>> MountUnits() {
        std::vector<std::shared_ptr<UnitVo>> mounts;
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->unitType == UnitType::MOUNT) {
                mounts.push_back(unit);
            }
        }
        return mounts;
    }
    std::shared_ptr<IPlayerModel> Player() { return Get<IPlayerModel>(); }

    // The building mount of the type under the player, as the spawn line gives it.
    void Ride(MountType type) {
        Player()->SetCurrentMount(type);
        Get<MountSignals>()->AttachCurrentPlayerMount.Dispatch();
    }
    void RideMech() { Get<MountSignals>()->OnPlayerInsideMechSpawnZone.Dispatch(); }
    void Dismount() { Get<MountSignals>()->DetachCurrentPlayerMount.Dispatch(); }

    std::shared_ptr<MountBuildingVo> MountBuilding() {
        return std::dynamic_pointer_cast<MountBuildingVo>(Building(BuildingType::MOUNT_BUILDING));
    }
    MountHqBuildingMono& MountBuildingView() {
        return *MountBuilding()->gameObjectRef->GetComponent<MountHqBuildingMono>();
    }
    // The mount building rises to the level, as a paid upgrade raises it.
    void RaiseMountBuilding(std::int32_t level) {
        const auto building = MountBuilding();
        building->buildingStatsVo.buildingLevel = level;
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(building);
        Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(building);
    }

    // The soldier, or what he rides, stands at z (x and height kept), for a few frames.
    void PutRiderAtZ(float z) {
        Transform* moved = Ridden() != nullptr ? Ridden()->transform() : Soldier().transform();
        Vector3 at = moved->position();
        at.z = z;
        moved->SetPosition(at);
        Step(2);
    }

    std::shared_ptr<AirportHqBuildingVo> airport;
    std::vector<std::int32_t> freePlaneCounts;

    static std::string TypeName(const Ref<BaseMount>& mount) {
        return mount ? std::string(Enum<MountType>::Name(mount->mountType)) : "none";
    }
};

}  // namespace sv::test
