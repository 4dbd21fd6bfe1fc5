/*
 * Builds battlefield units that can hold a pooled weapon, so tests can spawn, arm and watch them.
 * Setup registers the unit template; a test then registers each weapon type it needs before it
 * arms a unit with that type. Registering hands back the table row that the weapons of the type
 * read, so a test can edit the row first and look at it again after a boost.
 */
#pragma once

#include <string>

#include "game/entities/units/CombatUnit.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {

// A combat unit that notes its push-back calls.
class TestCombatUnit : public CombatUnit {
public:
    // Engine time of the call and the status passed: true when a push starts, false at recovery.
    std::vector<std::pair<float, bool>> pushBacks;
    int speedBoost = 0;

protected:
    void OnPushBack(bool status) override { pushBacks.emplace_back(Time::time(), status); }
    void AddSpeedBoost(int delta) override { speedBoost += delta; }
};

// Units with a weapon slot beside their hand, and pooled rifles to put in it.
class CombatTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate(
            "TestUnit", [](GameObject& go) { BuildUnit(go); }, 4);
    }

    static void BuildUnit(GameObject& go) {
        ObjectBuilder root(go);
        root.Add<SphereCollider>().SetRadius(0.5f);
        auto& unit = root.Add<TestCombatUnit>();
        root.Child("WeaponPos").At({0.0f, 1.2f, 0.5f});
        unit.weaponList = &root.Child("Weapons").Add<WeaponList>();
    }

    // A pooled weapon template of `type` with its table row.
    template <class TWeapon = MauserWeapon>
    std::shared_ptr<WeaponVo> RegisterWeapon(WeaponType type, float fireDelay = 1.0f,
                                             float range = 10.0f) {
        auto row = AddWeaponRow(type, fireDelay, range);
        // The type's name is the pool key, and Idle must look it up by the same conversion.
        RegisterTemplate(Enum<WeaponType>::ToString(type),
                         [type](GameObject& go) { go.AddComponent<TWeapon>()->weaponType = type; });
        return row;
    }

    TestCombatUnit* Soldier(std::int32_t team, const Vector3& at = {},
                            WeaponType weapon = WeaponType::NONE,
                            std::vector<std::int32_t> healthLevels = {100}) {
        // The cast holds because BuildUnit puts a TestCombatUnit on this template.
        auto* unit = static_cast<TestCombatUnit*>(
            Spawn(PoolKey::TestUnit, team, {at}, std::move(healthLevels)));
        Arm(unit, weapon);
        return unit;
    }

    static void Arm(CombatUnit* unit, WeaponType weapon) {
        // The record must change first: the update call takes no argument, so the unit can learn
        // the new weapon only from its record.
        unit->unitVo()->weaponType = weapon;
        unit->OnUnitVoUpdated();
    }

    std::size_t Idle(WeaponType type) const {
        return pool.idleCount(Enum<WeaponType>::ToString(type));
    }
};

}  // namespace sv
