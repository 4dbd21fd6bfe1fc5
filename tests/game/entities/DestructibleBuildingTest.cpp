/*
 * Checks how a destructible building turns lost health into a visible phase, thrown pieces, a
 * short material flash and, when it falls, damage to units beneath. Walls and target units
 * normally come from templates registered in SetUp, receive TakeDamage and are inspected at once.
 * Effects that end later, such as the flash and the loose pieces, are reached by stepping the
 * engine. The last test builds its wall by hand so that it can destroy the object outright.
 */
#include "game/entities/units/DestructibleBuilding.h"

#include <gtest/gtest.h>

#include "game/entities/templates/ExtraUnitTemplates.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// Adds nothing to its base; it serves as a target with health for the crush test.
class PlainUnit : public BaseUnitMono {};

class DestructibleBuildingTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        for (const auto& [key, phases] : {std::pair{"Unit_Static_Wall_1", 4}, std::pair{"Static_Barrier", 0}}) {
            // The phase count is copied into the lambda because the template is built later, when
            // the loop's variables are gone.
            RegisterTemplate(key, [phases = phases](GameObject& go) {
                ObjectBuilder root(go);
                ExtraUnitTemplates::BuildDestructible(root, phases, {6.0f, 2.0f, 1.0f});
            });
        }
        RegisterTemplate("TestUnit", [](GameObject& go) {
            ObjectBuilder root(go);
            root.Layer(LayerMask::NameToLayer("Friendly"));
            root.Add<SphereCollider>().SetRadius(0.3f);
            // Kinematic, so physics leaves the unit where the test spawned it.
            root.Add<Rigidbody>().SetIsKinematic(true);
            root.Add<PlainUnit>();
        });
    }

    // The cast is unchecked, so the key must belong to a template that carries a
    // DestructibleBuilding.
    DestructibleBuilding* Wall(std::int32_t maxHealth = 100, PoolKey key = PoolKey::Unit_Static_Wall_1) {
        return static_cast<DestructibleBuilding*>(Spawn(key, 1, {}, {maxHealth}));
    }
    static bool Shown(const DestructibleBuilding* wall, int phase) {
        return wall->phases[static_cast<std::size_t>(phase)].phaseRoot->gameObject()->activeSelf();
    }
    // Looks at the first piece only, so the phase must have at least one.
    static Rigidbody& Piece(DestructibleBuilding* wall, int phase) {
        return *wall->phases[static_cast<std::size_t>(phase)].phaseRigidbodies.front();
    }
};

// The phase is the lost share of health times the last phase index, rounded down. With four phases
// 50 of 100 gives 1.5 and phase 1, 70 gives 2.1 and phase 2, and only the full 100 reaches phase
// 3.
TEST_F(DestructibleBuildingTest, ShowsThePhaseItsHealthCallsFor) {
    struct Case {
        PoolKey key;
        std::int32_t maxHealth;
        int damage;
        int phase;
    };
    for (const Case c : {Case{PoolKey::Unit_Static_Wall_1, 100, 0, 0}, Case{PoolKey::Unit_Static_Wall_1, 100, 50, 1},
                         Case{PoolKey::Unit_Static_Wall_1, 100, 70, 2}, Case{PoolKey::Unit_Static_Wall_1, 100, 100, 3},
                         // No phases, or nothing to lose: never past phase 0.
                         Case{PoolKey::Static_Barrier, 100, 60, 0}, Case{PoolKey::Unit_Static_Wall_1, 0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.maxHealth << " health, " << c.damage << " damage");
        DestructibleBuilding* wall = Wall(c.maxHealth, c.key);
        // Set after spawning, so that the stats really hold a maximum of 0 when the damage comes.
        if (c.maxHealth == 0) {
            wall->unitVo()->unitStatsVo.maxHealth = 0;
        }
        EXPECT_EQ(wall->currentPhase(), 0);
        if (c.damage > 0) {
            wall->TakeDamage(c.damage);
        }
        EXPECT_EQ(wall->currentPhase(), c.phase);
        // The phase computed from health and the phase on show must agree, and the loop then
        // checks that no other root is visible. For the barrier the loop has nothing to visit.
        EXPECT_EQ(wall->PhaseForHealth(), c.phase);
        for (int i = 0; i < static_cast<int>(wall->phases.size()); ++i) {
            EXPECT_EQ(Shown(wall, i), i == c.phase) << "phase " << i;
        }
        // The wall goes back to the pool, so a later case can receive a used one, which must start
        // at phase 0 again.
        Return(wall);
    }
}

TEST_F(DestructibleBuildingTest, ANewPhaseThrowsItsPiecesAndHitsWithinItOnlyShakeAndFlash) {
    DestructibleBuilding* wall = Wall();
    EXPECT_FALSE(Piece(wall, 0).gameObject()->activeSelf()) << "phase 0 shows no loose pieces";
    wall->TakeDamage(40);  // 1.2: phase 1
    Rigidbody& piece = Piece(wall, 1);
    EXPECT_FALSE(piece.isKinematic());
    EXPECT_TRUE(piece.gameObject()->activeSelf());
    // Reads the material anew on each call, since the flash swaps it.
    const auto look = [&] {
        return wall->phases[1].phaseRoot->GetComponent<MeshRenderer>()->sharedMaterial();
    };
    EXPECT_EQ(look(), wall->hitMaterial);
    // Nine frames are 0.15 s, enough to pass the 0.1 s flash.
    for (int frame = 0; frame < 9; ++frame) {
        Engine::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(look(), wall->defaultMaterial) << "back 0.1 s later";
    // No frame runs between this copy and the comparison, so the positions match exactly unless
    // the second hit resets the piece.
    const Vector3 flying = piece.transform()->localPosition();
    wall->TakeDamage(10);  // 1.5: still phase 1
    EXPECT_EQ(wall->currentPhase(), 1);
    EXPECT_EQ(piece.transform()->localPosition(), flying) << "not put back and thrown again";
    EXPECT_EQ(look(), wall->hitMaterial);
    Engine::Step(6.0f);
    EXPECT_FALSE(piece.gameObject()->activeSelf()) << "shrunk away after 5 s";
}

// Both units have the same health and differ only in place: the one at z 0.5 is under the wall and
// dies, the one at z 4 is out of reach.
TEST_F(DestructibleBuildingTest, FallingCrushesTheUnitsUnderIt) {
    DestructibleBuilding* wall = Wall();
    BaseUnitMono* under = Spawn(PoolKey::TestUnit, 0, {{1.0f, 0.0f, 0.5f}}, {80});
    BaseUnitMono* clear = Spawn(PoolKey::TestUnit, 0, {{0.0f, 0.0f, 4.0f}}, {80});
    wall->TakeDamage(100);
    EXPECT_TRUE(wall->isDead());
    EXPECT_TRUE(under->isDead());
    EXPECT_FALSE(clear->isDead());
    EXPECT_EQ(wall->currentPhase(), 3);
}

TEST_F(DestructibleBuildingTest, TheMaterialRestoreEndsWithItsBuilding) {
    GameObject* go = GameObject::Create("Wall");
    ObjectBuilder root(*go);
    ExtraUnitTemplates::BuildDestructible(root, 4, {6.0f, 2.0f, 1.0f});
    auto* wall = go->GetComponent<DestructibleBuilding>();
    auto vo = std::make_shared<UnitVo>();
    vo->unitStatsVo.healthLevels = {100};
    vo->unitStatsVo.SetHealth(100);
    wall->SetVo(vo);
    // Losing 60 of 100 gives 1.8, so the wall shows phase 1 with a flash and thrown pieces still
    // pending when it is destroyed.
    wall->TakeDamage(60);
    // The hit landed: 40 left, a broken phase shown, flashing.
    EXPECT_EQ(vo->unitStatsVo.currentHealth(), 40);
    const int phase = wall->currentPhase();
    ASSERT_GT(phase, 0);
    EXPECT_TRUE(Shown(wall, phase));
    EXPECT_EQ(wall->phases[static_cast<std::size_t>(phase)].phaseRoot->GetComponent<MeshRenderer>()->sharedMaterial(),
              wall->hitMaterial);
    // Capturing starts before the destruction, so errors from that call and from the later step
    // are both caught.
    LogCapture capture;
    Object::DestroyImmediate(go);
    Engine::Step(0.2f);  // the restore and the thrown pieces' shrink would run now
    // The streamed front() is evaluated only when the check fails, so it is never called on an
    // empty list.
    EXPECT_TRUE(capture->Lines(LogType::Error).empty()) << capture->Lines(LogType::Error).front();
    EXPECT_TRUE(capture->Lines(LogType::Exception).empty()) << capture->Lines(LogType::Exception).front();
}

}  // namespace
}  // namespace sv
