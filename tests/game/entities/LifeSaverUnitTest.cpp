/*
 * Spawns a two-man team from its real template and checks how it moves to a destination. MoveTo
 * sets the goal and the engine steps carry it out: the team walks until it is within one unit,
 * then snaps exactly onto the point and clears the goal to zero. A separate case checks that a
 * lifted team is set down again.
 */
#include "game/entities/units/LifeSaverUnit.h"

#include <gtest/gtest.h>

#include "game/entities/templates/ExtraUnitTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/CharacterController.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

class LifeSaverUnitTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate("Solider_LifeSaver_F", [](GameObject& go) {
            ObjectBuilder root(go);
            ExtraUnitTemplates::BuildLifeSaver(root);
        });
        team = static_cast<LifeSaverUnit*>(Spawn(PoolKey::Solider_LifeSaver_F, 0, {}, {35}));
    }
    bool Walking() const {
        return team->unitFront->GetBool(LifeSaverUnit::kIsWalking) &&
               team->unitBack->GetBool(LifeSaverUnit::kIsWalking);
    }
    static void Run(float seconds) {
        // The added 0.5 rounds to the nearest step, so that a request for 1/60 s cannot be
        // truncated to no step at all.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Engine::Step(1.0f / 60.0f);
        }
    }

    LifeSaverUnit* team = nullptr;
};

TEST_F(LifeSaverUnitTest, ADestinationWithinOneSnapsAtOnceAndFacesAsAsked) {
    team->MoveTo({0.5f, 0.0f, 0.0f}, Vector3::right());
    Run(1.0f / 60.0f);
    EXPECT_EQ(team->transform()->position(), Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(team->destination(), Vector3::zero());
    EXPECT_GT(Vector3::Dot(team->transform()->forward(), Vector3::right()), 0.999f);
    // The walking flags are checked a frame after the snap.
    Run(1.0f / 60.0f);
    EXPECT_FALSE(Walking());
}

TEST_F(LifeSaverUnitTest, WalksAtItsSpeedUntilWithinOneOfTheDestination) {
    team->MoveTo({0.0f, 0.0f, 10.0f});
    Run(1.0f);
    EXPECT_TRUE(Walking());
    EXPECT_NEAR(team->transform()->position().z, team->speed, 0.1f);
    Run(2.0f);
    // Exact equality holds because the last stretch is a snap, not a walk that stops somewhere
    // near.
    EXPECT_EQ(team->transform()->position(), Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(team->destination(), Vector3::zero());
}

TEST_F(LifeSaverUnitTest, IsPutBackOnTheGroundWhenLifted) {
    team->transform()->SetPosition({2.0f, 0.8f, 0.0f});
    Run(1.0f / 60.0f);
    // Just the height is corrected; x stays at 2.
    EXPECT_EQ(team->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(team->_characterController->enabled());
}

}  // namespace
}  // namespace sv
