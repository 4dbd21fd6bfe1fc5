#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {

// The shipped first level with its soldier out of every zone, and the army's buildings at
// hand: spawners raised as an upgrade raises them, stacks filled, fights begun and ended as
// the fight commands signal them.
class ProductionLevel : public ZoneHarness {
protected:
    void SetUp() override {
        ZoneHarness::SetUp();
        ASSERT_TRUE(StartLevel());
        ASSERT_TRUE(WalkTo(OpenGround()));
        token_ = Get<GameplaySignals>()->SpawnerBuildingSpawn.AddListener(
            [this](const Ref<SpawnerHqBuildingMono>& spawner) {
                spawned.push_back(spawner->hqBuildingVo()->buildingType);
            });
    }
    void TearDown() override {
        if (Level()) {
            Get<GameplaySignals>()->SpawnerBuildingSpawn.RemoveListener(token_);
        }
        ZoneHarness::TearDown();
    }

    std::shared_ptr<SpawnerBuildingVo> Spawner(BuildingType type) const {
        return std::dynamic_pointer_cast<SpawnerBuildingVo>(Building(type));
    }
    SpawnerHqBuildingMono& SpawnerView(BuildingType type) const {
        return *Building(type)->gameObjectRef->GetComponent<SpawnerHqBuildingMono>();
    }
    std::shared_ptr<UnitStackBuildingVo> Stack(BuildingType type) const {
        return std::dynamic_pointer_cast<UnitStackBuildingVo>(Building(type));
    }
    UnitStackingHqBuildingMono& StackView(BuildingType type) const {
        return *Building(type)->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>();
    }
    // The building at `level`, shown again as an upgrade shows it (a spawner is due at once).
    void Raise(const std::shared_ptr<HqBuildingVo>& building, std::int32_t level) {
        building->buildingStatsVo.buildingLevel = level;
        Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(building);
    }
    std::size_t Stacked(BuildingType type) const {
        const auto* units = Get<IUnitStackModel>()->GetAllUnitsIn(Building(type)->id);
        return units != nullptr ? units->size() : 0;
    }
    // Records standing in for units until the stack holds its capacity less `room`.
    void FillStack(BuildingType type, std::size_t room = 0) {
        const auto stack = Stack(type);
        for (std::size_t i = Stacked(type);
             i + room < static_cast<std::size_t>(stack->GetUnitCountLevelClamped()); ++i) {
            auto unit = std::make_shared<UnitVo>();
            unit->id = "placeholder-" + std::to_string(i);
            Get<IUnitStackModel>()->AddUnitStack(unit, stack->id);
        }
    }
    // Whether every unit of the stack stands on its own slot.
    bool AllOnTheirSlots(BuildingType type) const {
        const auto* units = Get<IUnitStackModel>()->GetAllUnitsIn(Building(type)->id);
        if (units == nullptr) {
            return false;
        }
        const UnitStackingHqBuildingMono& stack = StackView(type);
        for (std::size_t i = 0; i < units->size(); ++i) {
            const auto& unit = (*units)[i];
            if (!unit->gameObjectRef) {
                return false;
            }
            Vector3 off = unit->gameObjectRef->transform()->position() -
                          stack.GetStandPointFor(static_cast<int>(i));
            off.y = 0.0f;
            if (off.magnitude() > kOnSlot) {
                return false;
            }
        }
        return true;
    }
    void BeginFight() {
        CombatStatus::SetExactly(*Get<IGameModel>(), GameStatus::ON_COMBAT);
        Get<GameplaySignals>()->OnCombatStarted.Dispatch();
    }
    void EndFight() {
        CombatStatus::SetExactly(*Get<IGameModel>(), GameStatus::ON_IDLE);
        Get<GameplaySignals>()->OnCombatDone.Dispatch(true);
    }
    RuntimeLevelDataVo& LevelData() const {
        return *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    }

    // The kinds of spawner that made a unit, in order.
    std::vector<BuildingType> spawned;

private:
    static constexpr float kOnSlot = 0.5f;

    ListenerToken token_;
};

}  // namespace sv::test
