/*
 * Walks units on and off a trigger pad at the origin and checks that the player's soldier alone
 * sets off the pad's behaviour, and that leaving undoes what entering did. Pad makes the trigger
 * with the behaviour under test; Walker makes a moving body with a chosen unit type, starting ten
 * units away. WalkTo moves the body and runs the physics step that raises the event, so a result
 * can be read right after it, except for the pose change, which needs more frames.
 */
#include "game/entities/animation/PlayerPresentTriggers.h"

#include <string>
#include <vector>

#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// A unit like the player's soldier in its base class but not in its own, so it shows that the pad
// tells the two apart. It also serves as a plain target for wired calls.
class Ally : public BaseUnitMono {};

class PlayerPresentTriggerTest : public BattlefieldTest {
protected:
    // A trigger pad at the origin with the behaviour under test.
    template <class T>
    T* Pad() {
        GameObject* go = GameObject::Create("pad");
        go->AddComponent<SphereCollider>()->SetIsTrigger(true);
        return go->AddComponent<T>();
    }
    template <class TUnit>
    Rigidbody* Walker(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({10, 0, 0});
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        go->AddComponent<TUnit>();
        auto* body = go->AddComponent<Rigidbody>();
        // Moved by the test alone; gravity would otherwise pull the body away from the pad's
        // height.
        body->SetIsKinematic(true);
        return body;
    }
    static void WalkTo(Rigidbody* body, const Vector3& at) {
        // A kinematic body covers the whole distance in one physics step, so the ten units to the
        // pad need no more than the single step below.
        body->MovePosition(at);
        Engine::Step(0.02f);
    }
};

TEST_F(PlayerPresentTriggerTest, OnlyThePlayersSoldierRunsTheAuthoredCalls) {
    auto* pad = Pad<OnPlayerPresentTrigger>();
    std::vector<std::string> calls;
    auto* button = GameObject::Create("button")->AddComponent<Ally>();
    pad->onPlayerEnter.Add(button, [&calls](Ally&) { calls.push_back("press"); });
    pad->onPlayerExit.Add(button, [&calls](Ally&) { calls.push_back("release"); });

    Rigidbody* ally = Walker<Ally>("ally");
    Rigidbody* player = Walker<PlayerSoldier>("player");
    // The ally goes on and off first, and the list must still be empty before the player moves;
    // later entries can then come from the player alone.
    WalkTo(ally, {0, 0, 0});
    WalkTo(ally, {10, 0, 0});
    EXPECT_TRUE(calls.empty());
    WalkTo(player, {0.2f, 0, 0});
    WalkTo(player, {10, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
}

TEST_F(PlayerPresentTriggerTest, ShowsAndHidesTheirTargets) {
    GameObject* board = GameObject::Create("rank board");
    // The board starts hidden and the roof shown, so entering has to change both. The two pads
    // overlap at the origin, and one walk drives them together.
    board->SetActive(false);
    GameObject* roof = GameObject::Create("roof");
    Pad<ShowGameObjectOnPlayerPresent>()->targetObject = board;
    Pad<HideGameObjectOnPlayerPresent>()->targetObject = roof;

    Rigidbody* player = Walker<PlayerSoldier>("player");
    WalkTo(player, {0, 0, 0});
    EXPECT_TRUE(board->activeSelf());
    EXPECT_FALSE(roof->activeSelf());
    WalkTo(player, {10, 0, 0});
    EXPECT_FALSE(board->activeSelf());
    EXPECT_TRUE(roof->activeSelf());
}

TEST_F(PlayerPresentTriggerTest, TransformsBetweenItsPoses) {
    auto* pad = Pad<TransformObjectOnPlayerPresent>();
    GameObject* gate = GameObject::Create("gate");
    GameObject* open = GameObject::Create("open");
    open->transform()->SetPositionAndRotation({0, 3, 0}, Quaternion::Euler(0, 90, 0));
    // Left at the origin without rotation, the same pose the gate starts in, so leaving must bring
    // the gate back to its beginning.
    GameObject* shut = GameObject::Create("shut");
    pad->targetObject = gate->transform();
    pad->presentTransform = open->transform();
    pad->nonPresentTransform = shut->transform();
    pad->duration = 0.5f;

    Rigidbody* player = Walker<PlayerSoldier>("player");
    WalkTo(player, {0, 0, 0});
    // 40 frames are about 0.67 s, past the duration of 0.5, so the pose is final and can be
    // compared exactly.
    Engine::StepFrames(40);
    test::ExpectNear(gate->transform()->position(), Vector3(0, 3, 0));
    test::ExpectNear(gate->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    WalkTo(player, {10, 0, 0});
    Engine::StepFrames(40);
    test::ExpectNear(gate->transform()->position(), Vector3::zero());
    test::ExpectNear(gate->transform()->rotation(), Quaternion::identity());
}

}  // namespace
}  // namespace sv
