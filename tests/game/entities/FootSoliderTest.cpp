/*
 * Runs riflemen and bosses through walking, aiming, firing, flashing and sinking, with the typed
 * tests repeating the shared behaviour for both kinds. SoldierKind supplies the builder and pool
 * keys, the fixture registers them for both teams, and Soldier() spawns a unit and puts it on the
 * soldiers list. Frame() steps the engine and then ticks that list, so a soldier that is not on it
 * gets no ticks, and one going back to the pool must leave it before more frames run. Sinking is
 * driven by Engine::Step alone and needs no ticking.
 */
#include "game/entities/units/FootSolider.h"

#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "game/data/config/FootSoldierMeshMap.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/units/BossSolider.h"
#include "game/entities/units/UnitController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/MeshAsset.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/Renderer.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

constexpr float kFireDelay = 1.0f;

// How each kind of soldier is built and pooled; both share the soldier's core.
template <class TSoldier>
struct SoldierKind;

template <>
struct SoldierKind<FootSolider> {
    static void Build(ObjectBuilder& root, std::int32_t team) {
        // The three figures are walking speeds by level: a soldier spawned without a level change
        // moves at 3.4, one at level 5 at 3.8.
        BuildFootSoldier(root, {team, {3.4f, 3.6f, 3.8f}});
    }
    static PoolKey Key(std::int32_t team) {
        return team == 0 ? PoolKey::Solider_Rifle_F : PoolKey::Solider_Rifle_E;
    }
};

template <>
struct SoldierKind<BossSolider> {
    static void Build(ObjectBuilder& root, std::int32_t team) {
        BuildBossSoldier(root, {team, {3.4f, 3.6f, 3.8f}});
    }
    // Team 0 gets the higher number here, so the keys do not follow the team index.
    static PoolKey Key(std::int32_t team) { return team == 0 ? PoolKey::Boss_2 : PoolKey::Boss_1; }
};

template <class TSoldier>
class SoldierCoreTest : public BattlefieldTest {
protected:
    using Kind = SoldierKind<TSoldier>;

    void SetUp() override {
        BattlefieldTest::SetUp();
        for (const std::int32_t team : {0, 1}) {
            RegisterTemplate(Enum<PoolKey>::ToString(Kind::Key(team)), [team](GameObject& go) {
                ObjectBuilder root(go);
                Kind::Build(root, team);
            });
        }
        // The row is kept so that tests can change it, as the elevated one does with its range,
        // and compare shots against it.
        rifle = AddWeaponRow(WeaponType::MAUSER_RIFLE, kFireDelay, 12.0f);
        RegisterTemplate("MAUSER_RIFLE", [](GameObject& go) {
            go.AddComponent<MauserWeapon>()->weaponType = WeaponType::MAUSER_RIFLE;
        });
    }

    TSoldier* Soldier(std::int32_t team, const Vector3& at = {}) {
        // The cast holds because the template under this key is built by TSoldier's own builder.
        auto* unit = static_cast<TSoldier*>(Spawn(Kind::Key(team), team, {at}, {100}));
        unit->unitVo()->isCombatUnit = true;
        unit->unitVo()->weaponType = WeaponType::MAUSER_RIFLE;
        // This comes after the weapon type is set, since it is the call that applies the unit's
        // data to the soldier.
        unit->OnUnitVoUpdated();
        soldiers.push_back(unit);
        return unit;
    }
    // A fighter that moves, aims, attacks and closes in.
    static void LetFight(SoldierCore* unit) {
        for (AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_AIM, AIFlags::CAN_ATTACK,
                             AIFlags::CAN_MOVE_FOR_COMBAT}) {
            unit->aiFeatures.SetFlag(flag, true);
        }
        unit->AllowAutonomousCombat(true);
    }
    // One frame as the unit manager runs it.
    void Frame(float dt = 1.0f / 60.0f) {
        Engine::Step(dt);
        for (SoldierCore* unit : soldiers) {
            unit->UpdateTick();
        }
        // A separate pass, so that each soldier's late tick sees all the others already updated
        // for this frame.
        for (SoldierCore* unit : soldiers) {
            unit->LateUpdateTick();
        }
    }
    void Frames(float seconds, float fps = 60.0f) {
        // Adding a half rounds to the nearest frame; a product such as 0.15 * 60 could otherwise
        // come out just under 9 and lose one.
        const int count = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < count; ++i) {
            Frame(1.0f / fps);
        }
    }
    static std::shared_ptr<Material> Look(SoldierCore* unit) {
        // The flash swaps the shared material, so comparing this pointer before and after a hit
        // shows it. The list must not be empty.
        return unit->highlightedRenderers.front()->sharedMaterial();
    }

    std::shared_ptr<WeaponVo> rifle;
    std::vector<SoldierCore*> soldiers;
};

// Walking, the hit flash and the sinking dead are the same for the infantry and the boss.
using SoldierKinds = ::testing::Types<FootSolider, BossSolider>;
// Without these names the test runner would label the two kinds 0 and 1.
struct SoldierKindName {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, BossSolider> ? "BossSolider" : "FootSolider";
    }
};
TYPED_TEST_SUITE(SoldierCoreTest, SoldierKinds, SoldierKindName);

using FootSoliderTest = SoldierCoreTest<FootSolider>;

TYPED_TEST(SoldierCoreTest, WalksOnTheGroundAndCoversTheSameDistanceAtAnyFrameRate) {
    for (const float fps : {60.0f, 50.0f, 30.0f}) {
        // The fixture is a dependent base class in a typed test, so its members have to be reached
        // through this->.
        auto* walker = this->Soldier(0);
        walker->aiFeatures.SetFlag(AIFlags::CAN_MOVE, true);
        // Too far to reach in the time given: ten seconds at 3.4 cover 34 units, and the tolerance
        // of 0.34 is one percent of that.
        walker->MoveTo({500.0f, 0.0f, 0.0f});
        float lowest = 0.0f;
        float highest = 0.0f;
        for (int frame = 0; frame < static_cast<int>(10.0f * fps); ++frame) {
            this->Frame(1.0f / fps);
            lowest = std::min(lowest, walker->transform()->position().y);
            highest = std::max(highest, walker->transform()->position().y);
        }
        EXPECT_NEAR(walker->transform()->position().x, 34.0f, 0.34f) << fps << " fps";
        EXPECT_NEAR(lowest, 0.0f, 1e-4f) << fps << " fps";
        EXPECT_NEAR(highest, 0.0f, 1e-4f) << fps << " fps";
        // The list is emptied first, or the next round's frames would go on ticking a pooled
        // soldier.
        this->soldiers.clear();
        this->Return(walker);
    }
}

TYPED_TEST(SoldierCoreTest, ArrivesWithinATenthThenIdles) {
    auto* walker = this->Soldier(0);
    walker->aiFeatures.SetFlag(AIFlags::CAN_MOVE, true);
    // The way is 5 units long, about 1.5 s at speed 3.4, so three seconds leave ample time to
    // arrive.
    walker->MoveTo({3.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 0.0f}, true);
    EXPECT_TRUE(walker->isPriorityWaypoint());
    this->Frames(3.0f);
    EXPECT_LT(Vector3::Distance(walker->transform()->position(), {3.0f, 0.0f, 4.0f}), 0.1f);
    // The zero vector stands for having no destination; arriving also ends the priority.
    EXPECT_EQ(walker->aiFeatures.destination, Vector3::zero());
    EXPECT_FALSE(walker->isPriorityWaypoint());
    this->Frames(0.5f);
    EXPECT_LT(Vector3::Dot(walker->transform()->forward(), Vector3::right()), 1.001f);
    // A dot product of 0.99 allows about 8 degrees off the requested direction.
    EXPECT_GT(Vector3::Dot(walker->transform()->forward(), Vector3::right()), 0.99f)
        << "turned as asked";
}

TEST_F(FootSoliderTest, APriorityWaypointGivenUpHighIsNotKept) {
    // Height 1 loses the priority and height 0.5 keeps it, so the limit lies in that span.
    FootSolider* high = Soldier(0, {0.0f, 1.0f, 0.0f});
    high->MoveTo({5.0f, 0.0f, 0.0f}, Vector3::zero(), true);
    EXPECT_FALSE(high->isPriorityWaypoint());
    FootSolider* low = Soldier(0, {0.0f, 0.5f, 0.0f});
    low->MoveTo({5.0f, 0.0f, 0.0f}, Vector3::zero(), true);
    EXPECT_TRUE(low->isPriorityWaypoint());
}

TEST_F(FootSoliderTest, AnElevatedSoldierNeverChases) {
    rifle->shootRange = 8.0f;  // 12 up high: the enemy is seen but out of reach
    FootSolider* sniper = Soldier(0, {0.0f, 2.0f, 0.0f});
    FootSolider* enemy = Soldier(1, {0.0f, 0.0f, 14.0f});
    // The fighting flags are on, closing in included, so it is the height of 2 that holds the
    // sniper in place.
    LetFight(sniper);
    enemy->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
    sniper->AddUnitToVicinity(enemy);
    Frames(3.0f);
    EXPECT_EQ(sniper->currentDetectedTarget(), enemy);
    EXPECT_NEAR(sniper->transform()->position().z, 0.0f, 1e-4f);
}

TEST_F(FootSoliderTest, TheFirstShotAtAnAiTargetWaitsOneDelayAfterTurningButNotAtThePlayer) {
    for (const bool atPlayer : {false, true}) {
        soldiers.clear();
        FootSolider* shooter = Soldier(atPlayer ? 1 : 0);
        FootSolider* target = Soldier(atPlayer ? 0 : 1, {0.0f, 0.0f, 8.0f});
        // Facing away from the target forces a half turn, so the moment of being aimed comes well
        // after the weapon is ready.
        shooter->transform()->SetRotation(Quaternion::LookRotation(Vector3::back()));
        target->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
        target->unitVo()->unitStatsVo.isControlledByPlayer = atPlayer;
        shooter->aiFeatures.prioritizePlayer = atPlayer;
        std::vector<float> shots;
        shooter->SpawnProjectile.Add(
            [&](const ProjectileSpawnArgsVo&) { shots.push_back(Time::time()); });
        shooter->AddUnitToVicinity(target);
        Frames(2.0f);  // the rifle is ready long before
        LetFight(shooter);
        float aimedAt = -1.0f;
        // 300 frames are 5 s, enough for the turn and the delay; the cap makes a soldier that does
        // not fire fail the test instead of hanging it.
        for (int frame = 0; frame < 300 && shots.empty(); ++frame) {
            Frame();
            // This is read after the frame's ticks, so a shot in the very frame that completes the
            // aim gives a wait of 0. Against an AI target the wait is one kFireDelay, give or take
            // two frames.
            if (aimedAt < 0.0f && shooter->isAimed()) {
                aimedAt = Time::time();
            }
        }
        ASSERT_FALSE(shots.empty()) << (atPlayer ? "at the player" : "at an AI target");
        ASSERT_GT(aimedAt, 0.0f);
        const float wait = shots.front() - aimedAt;
        if (atPlayer) {
            EXPECT_LE(wait, 1.0f / 60.0f + 0.001f) << "the first tick it is aimed";
        } else {
            EXPECT_NEAR(wait, kFireDelay, 2.0f / 60.0f);
        }
        Return(shooter);
        Return(target);
    }
}

TEST_F(FootSoliderTest, AShotCarriesTheWeaponTheLeaderBonusAndTheBoostedDamage) {
    FootSolider* shooter = Soldier(0);
    FootSolider* target = Soldier(1, {0.0f, 0.0f, 6.0f});
    target->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
    shooter->unitVo()->isLeaderEffect = true;
    shooter->hitChanceMultiplier = 0.5f;
    shooter->unitVo()->boostedDamage = 5;
    std::vector<ProjectileSpawnArgsVo> shots;
    shooter->SpawnProjectile.Add([&](const ProjectileSpawnArgsVo& shot) { shots.push_back(shot); });
    shooter->AddUnitToVicinity(target);
    LetFight(shooter);
    for (int frame = 0; frame < 400 && shots.empty(); ++frame) {
        Frame();
    }
    ASSERT_FALSE(shots.empty());
    const ProjectileSpawnArgsVo& shot = shots.front();
    EXPECT_EQ(shot.bulletPoolKey, PoolKey::Bullet_Mauser);
    EXPECT_FLOAT_EQ(shot.speed, rifle->projectileSpeed);
    // This comes to 0.75: the leader bonus is added to the chance, not multiplied into it.
    EXPECT_FLOAT_EQ(shot.damageChance, 0.5f + 0.5f * 0.5f);
    EXPECT_EQ(shot.damage, 15);
    EXPECT_FLOAT_EQ(shot.range, rifle->damageRange);
    EXPECT_EQ(shot.firedTeam, 0);
    EXPECT_EQ(shot.weaponType, WeaponType::MAUSER_RIFLE);
    EXPECT_EQ(shot.target.get(), target);
    EXPECT_FALSE(shot.useArc);
}

TYPED_TEST(SoldierCoreTest, AHitFlashesForAFifthOfASecondWithoutRestarting) {
    auto* soldier = this->Soldier(0);
    const auto normal = this->Look(soldier);
    soldier->TakeDamage(1);
    const auto hit = this->Look(soldier);
    EXPECT_NE(hit, normal);
    // 0.15 s and then 0.1 s make 0.25 s, past the 0.2 s of the first flash. Had the second hit
    // restarted it, the flash would last until 0.35 s and the check below would fail.
    this->Frames(0.15f);
    soldier->TakeDamage(1);  // no restart
    this->Frames(0.1f);
    EXPECT_FALSE(soldier->isFlashing());
    EXPECT_EQ(this->Look(soldier), normal);
}

TYPED_TEST(SoldierCoreTest, TheDeadSinkFourUnitsOverFiveSecondsAndTheWoundedStay) {
    struct Case {
        float height;
        bool wounded;
        float startsAt;
    };
    // A soldier killed at height 2 comes down to the ground first and begins to sink after 3 s
    // instead of 2. The wounded case does not use its start time.
    for (const Case c :
         {Case{0.0f, false, 2.0f}, Case{2.0f, false, 3.0f}, Case{0.0f, true, 0.0f}}) {
        this->soldiers.clear();
        auto* soldier = this->Soldier(1, {0.0f, c.height, 0.0f});
        soldier->unitVo()->markedAsInjured = c.wounded;
        soldier->TakeDamage(1000);
        const float died = Time::time();
        const auto heightAt = [&](float after) {
            // Jumps straight to a moment counted from the death, so calls must go forward in time.
            Engine::Step(died + after - Time::time());
            return soldier->transform()->position().y;
        };
        if (c.wounded) {
            // 9 s lies beyond the latest end of sinking in the other cases, 3 + 5 = 8.
            EXPECT_FLOAT_EQ(heightAt(9.0f), 0.0f);
            EXPECT_TRUE(soldier->injuredIcon->gameObject()->activeSelf());
        } else {
            EXPECT_NEAR(heightAt(c.startsAt - 0.05f), 0.0f, 0.01f) << c.height;
            // 4 units in 5 s are 0.8 per second, so 2.5 s after the start the body is 2 down; by
            // 5.5 s it has stopped at 4.
            EXPECT_NEAR(heightAt(c.startsAt + 2.5f), -2.0f, 0.05f) << c.height;
            EXPECT_NEAR(heightAt(c.startsAt + 5.5f), -4.0f, 0.01f) << c.height;
            EXPECT_FALSE(soldier->injuredIcon->gameObject()->activeSelf());
        }
        this->Return(soldier);
    }
}

TEST_F(FootSoliderTest, SpeedWrapsAroundTheLevelsAndFollowsSpeedBoosts) {
    FootSolider* soldier = Soldier(0);
    soldier->unitVo()->unitStatsVo.unitLevel = 5;
    // There are three speeds, and 5 mod 3 is 2, the index of the last one.
    EXPECT_FLOAT_EQ(soldier->speed(), 3.8f);
    const std::vector<UnitBoost> faster = {UnitBoost::BasicUnitBoost(TroopBoostType::SPEED, 1.9)};
    soldier->AddBoosts(faster);
    // A boost of 1.9 raises 3.8 to 4.8, not to 5.7: its fraction is dropped.
    EXPECT_FLOAT_EQ(soldier->speed(), 4.8f);
    soldier->RemoveBoosts(faster);
    EXPECT_FLOAT_EQ(soldier->speed(), 3.8f);
}

TEST_F(FootSoliderTest, BodyMeshesAreSwappedByNameForTheTeamAndLevel) {
    // A mesh goes on the first body part whose object name contains the mesh's name.
    const auto meshAsset = [](const std::string& path, const std::string& meshName) {
        // The factory keeps its own copy of the mesh name, because it can run after this call's
        // arguments are gone.
        Resources::RegisterAsset(path, [meshName] {
            auto mesh = std::make_shared<Mesh>();
            mesh->name = meshName;
            return MeshAsset::Make(mesh);
        });
        return AssetRef<MeshAsset>{path, Resources::Load<MeshAsset>(path)};
    };
    const AssetRef<MeshAsset> helmet = meshAsset("Meshes/Test_Helmet_L1", "Helmet");
    const AssetRef<MeshAsset> body = meshAsset("Meshes/Test_Body_L1", "Body");
    Resources::RegisterAsset("Test/MeshMap", [&] {
        auto map = std::make_unique<FootSoldierMeshMap>();
        map->meshMaps.push_back({0, 1, "Soldier_F_L1", {helmet, body}});
        return map;
    });
    FootSolider* soldier = Soldier(0);
    soldier->footSoldierMeshMap = Resources::Load<FootSoldierMeshMap>("Test/MeshMap");
    soldier->unitVo()->unitStatsVo.unitLevel = 1;
    // Soldier() already applied the data once, before the map and the level were set; this second
    // call is the one that picks the meshes for team 0 at level 1.
    soldier->OnUnitVoUpdated();
    for (const Ref<MeshFilter>& bone : soldier->boneMeshes) {
        const std::string& part = bone->gameObject()->name();
        const auto& mesh = bone->sharedMesh();
        if (part == "Helmet") {
            EXPECT_EQ(mesh, helmet->mesh);
        } else if (part == "Body") {
            EXPECT_EQ(mesh, body->mesh);
        } else {
            // Parts that the row has no mesh for end up with none.
            EXPECT_EQ(mesh, nullptr) << part;
        }
    }
}

}  // namespace
}  // namespace sv
