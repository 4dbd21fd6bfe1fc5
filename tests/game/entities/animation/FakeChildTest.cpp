/*
 * Checks that an object can follow another without being its child in the hierarchy: it keeps its
 * offset, turns with the fake parent and moves in the tick it was told to use. Rider sets up a
 * follower two units above a mount that moves by itself each frame, so the follower's final x
 * shows at which point of the frame it read the mount. The remaining tests cover a changed offset,
 * no parent at all, and the end of the attachment.
 */
#include "game/entities/animation/FakeChild.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Carries its object one unit along x in every frame's Update.
class Carrier : public Behaviour {
public:
    void Update() override { transform()->Translate(Vector3::right()); }
};

class FakeChildTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        Time::SetFixedDeltaTime(0.02f);
    }
    FakeChild* Rider(FakeChild::UpdateType kind) {
        GameObject* rider = GameObject::Create("rider");
        rider->transform()->SetPosition({0, 2, 0});
        auto* child = rider->AddComponent<FakeChild>();
        GameObject* mount = GameObject::Create("mount");
        // The offset is taken from where both objects stand now, (0, 2, 0), which is why the
        // expected height stays at 2.
        child->SetFakeParent(mount->transform(), kind);
        mount->AddComponent<Carrier>();  // made after the rider: its Update runs later
        return child;
    }
};

TEST_F(FakeChildTest, FollowsInTheTickItsKindNames) {
    // Frames of 0.005, 0.02 and 0.005 s: one physics step, in the second frame, before that
    // frame's Update moves the mount to x = 2; the third frame moves it to 3.
    const struct {
        // UPDATE reads the mount before it moves in the same frame and so ends one behind, at 2.
        // FIXED last reads it in the physics step, when it is still at 1. LATE reads it after the
        // move, at 3.
        FakeChild::UpdateType kind;
        float riderX;
    } cases[] = {{FakeChild::UpdateType::UPDATE, 2.0f},
                 {FakeChild::UpdateType::FIXED, 1.0f},
                 {FakeChild::UpdateType::LATE, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Each case needs a fresh scene and clock, since leftover time would shift the physics
        // step to another frame.
        Engine::Reset();
        Time::SetFixedDeltaTime(0.02f);
        FakeChild* child = Rider(c.kind);
        for (const float dt : {0.005f, 0.02f, 0.005f}) {
            Engine::Step(dt);
        }
        test::ExpectNear(child->transform()->position(), Vector3(c.riderX, 2, 0));
    }
}

TEST_F(FakeChildTest, KeepsItsOffsetAndTurnsWithTheParent) {
    GameObject* mount = GameObject::Create("mount");
    mount->transform()->SetPosition({5, 0, 0});
    auto* child = GameObject::Create("rider")->AddComponent<FakeChild>();
    child->SetFakeParent(mount->transform(), FakeChild::UpdateType::LATE);
    // Replaces the offset. A quarter turn about y takes (0, 1, 2) to (2, 1, 0), and the mount at x
    // = 5 makes that (7, 1, 0); the angles add up, 90 + 45 = 135.
    child->SetLocalPosRot({0, 1, 2}, Quaternion::Euler(0, 45, 0));
    mount->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Engine::Step(0.016f);
    test::ExpectNear(child->transform()->position(), Vector3(7, 1, 0));
    test::ExpectNear(child->transform()->rotation(), Quaternion::Euler(0, 135, 0));
}

TEST_F(FakeChildTest, WithoutAParentStaysPut) {
    auto* child = GameObject::Create("rider")->AddComponent<FakeChild>();
    child->transform()->SetPosition({1, 1, 1});
    // A far-off offset, so that any use of it without a parent would show at once.
    child->SetLocalPosRot({9, 9, 9}, Quaternion::identity());
    Engine::Step(0.016f);
    test::ExpectNear(child->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(FakeChildTest, DisablingEndsTheAttachment) {
    GameObject* mount = GameObject::Create("mount");
    GameObject* rider = GameObject::Create("rider");
    auto* child = rider->AddComponent<FakeChild>();
    child->SetFakeParent(mount->transform(), FakeChild::UpdateType::UPDATE);
    child->SetEnabled(false);
    Engine::Step(0.016f);
    // Disabling removes the component altogether; the check comes after a step, by which time the
    // removal has taken effect. Moving the mount then no longer moves the rider.
    EXPECT_EQ(rider->GetComponent<FakeChild>(), nullptr);
    mount->transform()->SetPosition({4, 0, 0});
    Engine::Step(0.016f);
    test::ExpectNear(rider->transform()->position(), Vector3::zero());
}

}  // namespace
}  // namespace sv
