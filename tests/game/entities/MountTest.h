/*
 * Shared ground for the mount tests: it fills the weapon table, registers the mounts and riflemen
 * as pooled templates, starts the level, and offers helpers to spawn and step them. A derived
 * fixture calls this SetUp first and then spawns its own mount, whose shots are collected in one
 * list.
 */
#pragma once

#include <vector>

#include "game/entities/mounts/BasePlayerMount.h"
#include "game/entities/templates/MountTemplates.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/vehicles/VehicleRigs.h"
#include "tests/game/entities/PlayerTest.h"

namespace sv {

// The player in a level with the game's mount templates pooled, their weapon rows in the
// table, and enemy riflemen to shoot at or run over.
class MountTest : public PlayerTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        PlayerTest::SetUp();
        for (const WeaponType type : {WeaponType::MOUNT_JEEP, WeaponType::MOUNT_MOTORCYCLE, WeaponType::MOUNT_MECH_GUN,
                                      WeaponType::MOUNT_MINIGUN, WeaponType::MOUNT_PLANE}) {
            // The mount weapons share one row setting, so a test that needs another delay or range
            // has to change it itself.
            AddWeaponRow(type, 0.5f, 12.0f);
        }
        VehicleRigs::RegisterTemplates();
        RegisterMount(PoolKey::Mount_Horse_1, MountTemplates::BuildHorse);
        RegisterMount(PoolKey::Mount_Jeep_1, MountTemplates::BuildJeep);
        RegisterMount(PoolKey::Mount_Mech_1, MountTemplates::BuildMech);
        RegisterMount(PoolKey::Mount_Minigun_1, MountTemplates::BuildMinigun);
        RegisterMount(PoolKey::Mount_Plane_1, MountTemplates::BuildPlane);
        RegisterTemplate("Solider_Rifle_E", [](GameObject& go) {
            ObjectBuilder root(go);
            BuildFootSoldier(root, {1, {3.4f}});
        }, 6);
        StartLevel();
    }

    // The template is registered under the key's own name, which ties it to the later spawn by
    // that key. The builder is captured by value, so it stays valid after this call returns.
    void RegisterMount(PoolKey key, void (*build)(ObjectBuilder&)) {
        RegisterTemplate(Enum<PoolKey>::ToString(key), [build](GameObject& go) {
            ObjectBuilder root(go);
            build(root);
        });
    }

    // A spawn of the wrong type is recorded as a failure and returned as null, without ending the
    // test. The listener writes to the fixture's list, so the shots of several mounts in one test
    // would mix there.
    template <class TMount>
    TMount* SpawnMount(PoolKey key, const Pose& pose = {}, std::int32_t health = 100) {
        auto* mount = dynamic_cast<TMount*>(Spawn(key, 0, pose, {health}));
        EXPECT_NE(mount, nullptr);
        if (mount != nullptr) {
            mount->SpawnProjectile.Add([this](const ProjectileSpawnArgsVo& shot) { shots.push_back(shot); });
        }
        return mount;
    }

    BaseUnitMono* Enemy(const Vector3& at) {
        BaseUnitMono* enemy = Spawn(PoolKey::Solider_Rifle_E, 1, {at}, {100});
        // Set by hand so that weapons and gunners may choose him.
        enemy->unitVo()->canBeTargeted = true;
        return enemy;
    }

    // Steps without any stick input; a test that drives a mount calls Move before each step
    // instead.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Step(kDt);
        }
    }

    std::vector<ProjectileSpawnArgsVo> shots;
};

}  // namespace sv
