#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ext/EntityVoExt.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/store/IRandom.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {

// The shipped first level, started, with units a test adds as the level build and the tents
// would: stacked soldiers at their stands, enemies counted into the section.
class CombatLevel : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_TRUE(StartLevel());
    }

    std::shared_ptr<UnitVo> AddUnit(PoolKey key, const Vector3& at) {
        const auto templateVo =
            std::dynamic_pointer_cast<UnitVo>(Get<IEntityDataModel>()->GetDataFor(key));
        auto unit = EntityVoExt::CloneNewInstance(templateVo, *Get<IRandom>(), "");
        unit->cachedPosition = at;
        Get<IRuntimeUnitModel>()->AddUnit(unit);
        return unit;
    }
    // An enemy of the section, counted towards its kill total.
    std::shared_ptr<UnitVo> AddEnemy(const Vector3& at, PoolKey key = PoolKey::Solider_Rifle_E) {
        auto enemy = AddUnit(key, at);
        if (enemy->isCombatUnit) {
            ++LevelData().enemyUnitCount;
        }
        return enemy;
    }
    // A unit of the player's army standing in its stack.
    std::shared_ptr<UnitVo> AddStacked(BuildingType stackType,
                                       PoolKey key = PoolKey::Solider_Rifle_F) {
        const auto stack = Get<IRuntimeHqModel>()->GetBuildingByType(stackType);
        const auto stacks = Get<IUnitStackModel>();
        const auto* stacked = stacks->GetAllUnitsIn(stack->id);
        const int slot = stacked != nullptr ? static_cast<int>(stacked->size()) : 0;
        const auto* stand = stack->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>();
        auto unit = AddUnit(key, stand->GetStandPointFor(slot));
        stacks->AddUnitStack(unit, stack->id);
        return unit;
    }
    // Six soldiers in the stack, a tent's announcement among them, and the player in the
    // charge area until its button is asked for; false when it is not.
    bool StandAtTheChargeWithAnArmy() {
        for (int i = 0; i < 5; ++i) {
            AddStacked(BuildingType::SOLIDER_STACK);
        }
        Get<GameplaySignals>()->OnSpawnerBuildingUnitSpawned.Dispatch(
            AddStacked(BuildingType::SOLIDER_STACK));
        RunFor(1.5f);
        const auto area = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::CHARGE_AREA);
        if (!area || !area->gameObjectRef) {
            return false;
        }
        const auto asked = [this] {
            return std::count(openedScreens.begin(), openedScreens.end(), std::string("Game/ChargeButton"));
        };
        const auto before = asked();
        Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer())
            ->transform()
            ->SetPosition(area->gameObjectRef->transform()->position());
        return RunUntil([&] { return asked() == before + 1; }, 1.0f);
    }
    // The cluster manager takes the enemies added since the level started.
    void Recluster() { Get<LevelSignals>()->OnNewSectionLoaded.Dispatch(); }

    // The unit's own death: the damage goes through its behaviour, as a shot's would.
    static void Kill(const std::shared_ptr<UnitVo>& unit) {
        Component<BaseUnitMono>(unit)->TakeDamage(1'000'000);
    }
    template <class T>
    static T* Component(const std::shared_ptr<UnitVo>& unit) {
        return unit && unit->gameObjectRef ? unit->gameObjectRef->GetComponent<T>() : nullptr;
    }
    RuntimeLevelDataVo& LevelData() { return *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo(); }
    GameStatus Status() { return Get<IGameModel>()->Status()->Value(); }
    std::vector<std::shared_ptr<UnitVo>> Enemies() {
        std::vector<std::shared_ptr<UnitVo>> enemies;
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->team != 0 && unit->isCombatUnit) {
                enemies.push_back(unit);
            }
        }
        return enemies;
    }
};

}  // namespace sv::test
