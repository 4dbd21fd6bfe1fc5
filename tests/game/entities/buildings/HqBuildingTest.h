#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/HqBuildingVo.h"
#include "game/entities/animation/IUpgradeAnimation.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {

// Counts its plays, as a tent's hop or a unit's flash would run.
class CountingUpgradeAnimation : public Behaviour, public IUpgradeAnimation {
public:
    void Play() override { ++plays; }
    int plays = 0;
};

// Buildings built by hand: a root object with one child per level ("Level_<i>"), shaped by
// `perLevel`, and the kind's behaviour on the root. Built inactive and switched on last, as
// the pool hands a building out.
class HqBuildingTest : public BattlefieldTest {
protected:
    using LevelShaper = std::function<void(ObjectBuilder& level, int index)>;

    template <class TBuilding>
    TBuilding& Build(int levels, const LevelShaper& perLevel = {},
                     const std::function<void(ObjectBuilder& root, TBuilding&)>& more = {}) {
        GameObject* object = GameObject::Create("Building");
        object->SetActive(false);
        ObjectBuilder root(*object);
        auto& building = root.Add<TBuilding>();
        for (int i = 0; i < levels; ++i) {
            ObjectBuilder level = root.Child("Level_" + std::to_string(i));
            if (perLevel) {
                perLevel(level, i);
            }
            building.levelVisualRoots.emplace_back(level.transform());
        }
        if (more) {
            more(root, building);
        }
        object->SetActive(true);
        return building;
    }

    // A visible building record of kind TVo at `level`.
    template <class TVo = HqBuildingVo>
    std::shared_ptr<TVo> Record(int level, bool visible = true) {
        auto vo = std::make_shared<TVo>();
        vo->id = "hq#" + std::to_string(level);
        vo->buildingStatsVo.buildingLevel = level;
        vo->buildingStatsVo.shouldBeVisible = visible;
        return vo;
    }

    static std::vector<bool> ActiveRoots(const BaseHqBuildingMono& building) {
        std::vector<bool> active;
        for (const auto& root : building.levelVisualRoots) {
            active.push_back(root->gameObject()->activeSelf());
        }
        return active;
    }
};

}  // namespace sv
