/*
 * Puts an enemy machine gun nest against friendly soldiers and checks whom its bursts hit, when it
 * stops firing and how it shows damage. Soldiers are added to the nest's vicinity by hand, and Run
 * then steps the engine and calls the nest's update ticks itself. The shots arrive through the
 * nest's event and are also counted per frame, so that the limit on one burst can be checked.
 */
#include "game/entities/units/MinigunUnit.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/templates/ExtraUnitTemplates.h"
#include "game/entities/weapons/MinigunWeapon.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/rendering/Renderer.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// A nest from its real template at the origin, facing friendly soldiers up the z axis.
class MinigunUnitTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        // The gun reaches 10 units, while the nest detects up to 20; a soldier at 15 is therefore
        // noticed but cannot be hit.
        minigun = AddWeaponRow(WeaponType::MINIGUN, BaseWeapon::kMinFireDelay, 10.0f);
        RegisterTemplate("MINIGUN", [](GameObject& go) {
            go.AddComponent<MinigunWeapon>()->weaponType = WeaponType::MINIGUN;
        });
        RegisterTemplate("Minigun_E", [](GameObject& go) {
            ObjectBuilder root(go);
            ExtraUnitTemplates::BuildMinigunNest(root);
        }, 1);
        RegisterTemplate("Solider_Rifle_F", [](GameObject& go) {
            ObjectBuilder root(go);
            BuildFootSoldier(root, {0, {3.4f}});
        }, 6);
        nest = static_cast<MinigunUnit*>(Spawn(PoolKey::Minigun_E, 1, {}, {220}));
        nest->unitVo()->isCombatUnit = true;
        nest->unitVo()->weaponType = WeaponType::MINIGUN;
        nest->unitVo()->unitStatsVo.detectRange = 20.0f;
        // The fields above were changed after the spawn, so the nest has to be told to read its
        // record again.
        nest->OnUnitVoUpdated();
        nest->SpawnProjectile.Add([this](const ProjectileSpawnArgsVo& shot) {
            shots.push_back(shot);
            ++shotsInFrame[frame];
        });
    }

    BaseUnitMono* Soldier(const Vector3& at, std::int32_t team = 0) {
        BaseUnitMono* unit = Spawn(PoolKey::Solider_Rifle_F, team, {at}, {100});
        unit->unitVo()->isCombatUnit = true;
        static_cast<CombatUnit*>(unit)->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
        // Entered directly, so the tests do not depend on the nest's own detection. This holds for
        // soldiers of its own team too.
        nest->AddUnitToVicinity(unit);
        return unit;
    }

    void Run(float seconds) {
        nest->AllowAutonomousCombat(true);
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            // The number goes up before the step, so shots from the step and from both ticks are
            // counted under the same frame.
            ++frame;
            Engine::Step(1.0f / 60.0f);
            nest->UpdateTick();
            nest->LateUpdateTick();
        }
    }

    std::shared_ptr<WeaponVo> minigun;
    MinigunUnit* nest = nullptr;
    std::vector<ProjectileSpawnArgsVo> shots;
    std::map<int, int> shotsInFrame;
    int frame = 0;
};

TEST_F(MinigunUnitTest, ACastThroughFiveSoldiersFiresAtThreeOfThem) {
    std::vector<BaseUnitMono*> line;
    for (int i = 0; i < 5; ++i) {
        line.push_back(Soldier({0.0f, 0.0f, 3.0f + static_cast<float>(i)}));
    }
    Run(2.0f);
    ASSERT_FALSE(shots.empty());
    int most = 0;
    for (const auto& [at, count] : shotsInFrame) {
        most = std::max(most, count);
    }
    // Equality checks both sides: no frame goes over the limit, and at least one frame reaches it
    // although five men stand in line.
    EXPECT_EQ(most, MinigunUnit::kMaxUnitsPerShot);
    for (const ProjectileSpawnArgsVo& shot : shots) {
        ASSERT_NE(shot.target.get(), nullptr);
        EXPECT_EQ(shot.damage, minigun->damage) << "the weapon's damage, never boosted";
        EXPECT_EQ(shot.firedTeam, 1);
    }
}

TEST_F(MinigunUnitTest, SceneryOrItsOwnSideGetATracerThatHitsNothing) {
    // Both cases must give the same empty shot, whether the thing in the way is a unit of the
    // nest's own team or no unit at all.
    for (const bool ownSide : {false, true}) {
        SCOPED_TRACE(ownSide ? "its own side in the way" : "a wall in the way");
        shots.clear();
        // Seen, but beyond the gun's reach: only what stands in the way is hit.
        BaseUnitMono* far = Soldier({0.0f, 0.0f, 15.0f});
        GameObject* wall = nullptr;
        BaseUnitMono* friendOfTheNest = nullptr;
        if (ownSide) {
            friendOfTheNest = Soldier({0.0f, 0.0f, 5.0f}, 1);
        } else {
            wall = GameObject::Create("Wall");
            // It shares the soldiers' side layer and has a collider but no unit, so a hit on it
            // yields nobody to damage.
            wall->SetLayer(LayerMask::NameToLayer("Friendly"));
            wall->transform()->SetPosition({0.0f, 1.0f, 5.0f});
            wall->AddComponent<BoxCollider>()->SetSize({8.0f, 3.0f, 1.0f});
        }
        Run(1.5f);
        ASSERT_FALSE(shots.empty());
        for (const ProjectileSpawnArgsVo& shot : shots) {
            EXPECT_EQ(shot.target.get(), nullptr);
            EXPECT_EQ(shot.damage, 0);
            EXPECT_FLOAT_EQ(shot.damageChance, 0.0f);
        }
        const ProjectileSpawnArgsVo& tracer = shots.back();
        // An empty shot is drawn to a fixed distance from the gun, not to the obstacle at 5 units.
        EXPECT_NEAR(Vector3::Distance(tracer.targetAsVector, nest->gunRoot->position()),
                    MinigunUnit::kTracerDistance, 1e-3f);
        Return(far);
        if (friendOfTheNest != nullptr) {
            Return(friendOfTheNest);
        }
        if (wall != nullptr) {
            Object::Destroy(wall);
        }
        // Clears the vicinity after the units went back to their pool, so the next case starts
        // without soldiers from this one.
        nest->ClearVicinity();
        Run(1.0f);  // gives up
    }
}

TEST_F(MinigunUnitTest, SweepsAcrossTheTargetAndGivesUpAfterItsLastHit) {
    BaseUnitMono* target = Soldier({0.0f, 0.0f, 6.0f});
    Run(2.0f);
    ASSERT_FALSE(shots.empty());
    // The gun swings within about 26 degrees of where it first turned, 15 past the target.
    const Vector3 aim = nest->gunRoot->forward();
    // The height is dropped from the aim so that just the sideways angle is compared; a gun tilted
    // down would otherwise look off target.
    const float offTarget = Vector3::Angle(Vector3::forward(), {aim.x, 0.0f, aim.z});
    // The 15 degrees are the swing past the target, and the other 2 are tolerance.
    EXPECT_LE(offTarget, 15.0f + 2.0f);
    // 40 units is past both the detection range of 20 and the gun's reach of 10, so no further hit
    // can renew the attack.
    target->transform()->SetPosition({0.0f, 0.0f, 40.0f});  // out of sight and reach
    Run(MinigunUnit::kGiveUpSeconds + 0.3f);
    const std::size_t fired = shots.size();
    Run(1.0f);
    // Shots during the give-up period are allowed; what counts is that the second after it adds
    // none.
    EXPECT_EQ(shots.size(), fired) << "idle once it has given up";
}

TEST_F(MinigunUnitTest, AHitFlashesWithTheHitLookOfItsLevelClampedToTheLooksThereAre) {
    // Level 7 is meant to lie past the end of the material lists, so the last entry is expected in
    // both of them.
    nest->unitVo()->unitStatsVo.unitLevel = 7;
    nest->TakeDamage(1);
    // Reads the material afresh at each call, because the flash swaps it on the renderer.
    const auto look = [this] { return nest->highlightedRenderers.front()->sharedMaterial(); };
    EXPECT_EQ(look(), nest->hitMaterials.back());
    // 0.25 s is 15 frames, enough for the flash to end and the normal look to return.
    Run(0.25f);
    EXPECT_EQ(look(), nest->defaultMaterials.back());
    // More than the 220 health, so this hit kills. No frame runs before the checks: the gun must
    // vanish and the normal look return at once, without a flash.
    nest->TakeDamage(1000);
    EXPECT_FALSE(nest->gunRoot->gameObject()->activeSelf());
    EXPECT_EQ(look(), nest->defaultMaterials.back());
}

}  // namespace
}  // namespace sv
