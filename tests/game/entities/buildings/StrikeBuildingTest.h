#pragma once

#include <string>

#include "game/data/config/ConfigAssets.h"
#include "game/entities/templates/StrikeBuildingTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/store/EnumTable.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {

// The strike buildings, crates and pods as their templates make them, taken from a pool the
// way the building managers take them.
class StrikeBuildingTest : public HqBuildingTest {
protected:
    void SetUp() override {
        HqBuildingTest::SetUp();
        RegisterConfigAssets();  // the airport counts its bombs from the design data
        RegisterStrikeBuildingTemplates();
    }

    template <class TBuilding>
    TBuilding* Take(PoolKey key) {
        const std::string name(Enum<PoolKey>::Name(key));
        if (!pool.Has(name)) {
            pool.Pool(name, Resources::Load<GameObject>("Prefabs/" + name), 1);
        }
        GameObject* object = pool.Get(name);
        return object != nullptr ? object->GetComponent<TBuilding>() : nullptr;
    }

    // Binds `vo` to the building's object, as the managers do.
    template <class TBuilding, class TVo>
    void Bind(TBuilding& building, const std::shared_ptr<TVo>& vo) {
        vo->gameObjectRef = building.gameObject();
        building.SetVo(vo);
    }

    // Frames of `dt` until `seconds` of game time have passed.
    static void Run(float seconds, float dt = 0.02f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Engine::Step(dt);
        }
    }
};

}  // namespace sv
