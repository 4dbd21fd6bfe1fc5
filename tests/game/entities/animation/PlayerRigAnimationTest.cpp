/*
 * Runs the player's rig scripts against a small hand-made animator and checks the IK goals, the
 * gun root and the rig weights they produce. Tests set "IsAiming" or play a state, step some
 * frames and read the outcome, since the scripts take their cue from the animator each frame.
 * PlayerRigTest supplies the player and animator, and the two fixtures built on it add what their
 * scripts need. The expected numbers come from blend speed times a frame of one sixtieth of a
 * second.
 */
#include "game/entities/animation/PlayerRigAnimation.h"

#include <memory>

#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Rig.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// The player's animator as the rig scripts read it: "IsAiming" and an upper layer whose IK
// pass is on, with the firing, sitting and dying states.
AnimatorStateDef State(const char* name) {
    AnimatorStateDef state;
    state.name = name;
    return state;
}

std::shared_ptr<RuntimeAnimatorController> PlayerController() {
    auto c = std::make_shared<RuntimeAnimatorController>();
    AnimatorParameterDef aiming;
    aiming.name = "IsAiming";
    aiming.type = AnimatorControllerParameterType::Bool;
    c->parameters.push_back(aiming);
    AnimatorLayerDef base;
    base.states = {State("Locomotion")};
    AnimatorLayerDef upper;
    upper.name = "Weapon";
    // The IK callback is called for layers with this switched on; without it the goals set by
    // IKControl would never be applied.
    upper.ikPass = true;
    upper.states = {State("Idle Rifle"), State("Firing Rifle"), State("Male Sitting Pose"),
                    State("Falling Back Death")};
    // The order counts: the weapon states must sit in the layer that kWeaponLayer points to,
    // because the tests play them by that index.
    c->layers = {base, upper};
    return c;
}

class PlayerRigTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        player = GameObject::Create("player");
        animator = player->AddComponent<Animator>();
        animator->SetController(PlayerController());
    }
    static void Frames(int n) { Engine::StepFrames(n); }

    GameObject* player = nullptr;
    Animator* animator = nullptr;
};

class IKControlTest : public PlayerRigTest {
protected:
    Transform* Target(const char* name, const Vector3& at) {
        Transform* t = GameObject::Create(name)->transform();
        // Turned by 30 degrees so that a goal which copied the position but not the rotation would
        // be noticed.
        t->SetPositionAndRotation(at, Quaternion::Euler(0, 30, 0));
        return t;
    }
};

TEST_F(IKControlTest, PutsLimbsAndGazeOnTheirTargetsWhileActive) {
    // Never assigned to the control, which therefore has to find it below the player by itself.
    Transform* spine = GameObject::Create("Spine", player->transform())->transform();
    auto* ik = player->AddComponent<IKControl>();
    // Two limbs and the gaze get targets; the left hand is left without one to show that its
    // weight stays 0 even while IK is active.
    ik->rightHandObj = Target("grip", {1, 1, 0});
    ik->leftFootObj = Target("step", {0, 0, 1});
    ik->lookObj = Target("sight", {0, 2, 5});
    ik->allowSpineRot = true;
    ik->spineRotation = Quaternion::Euler(0, 20, 0);
    ik->ikActive = true;
    Frames(1);

    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
    test::ExpectNear(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 1, 0));
    test::ExpectNear(animator->GetIKRotation(AvatarIKGoal::RightHand), Quaternion::Euler(0, 30, 0));
    test::ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftFoot), Vector3(0, 0, 1));
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);  // no target
    EXPECT_EQ(animator->lookAtWeight(), 1.0f);
    test::ExpectNear(animator->lookAtPosition(), Vector3(0, 2, 5));
    test::ExpectNear(spine->localRotation(), Quaternion::Euler(0, 20, 0));

    ik->ikActive = false;
    Frames(1);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(animator->lookAtWeight(), 0.0f);
}

TEST_F(IKControlTest, GunRootFollowsTheAimAndSwitchesTheIK) {
    auto* ik = player->AddComponent<IKControl>();
    auto* handler = player->AddComponent<PlayerGunRootAnimationHandler>();
    handler->playerAnimator = animator;
    handler->ikControl = ik;
    handler->pointAim = Target("aim", {0, 1, 1});
    handler->pointIdle = Target("idle", {0, 1, -1});
    handler->gunRoot = GameObject::Create("gun root")->transform();

    // Not aiming yet, so the first frame must put the gun root, created at the origin, on the idle
    // point.
    Frames(1);
    test::ExpectNear(handler->gunRoot->position(), Vector3(0, 1, -1));
    animator->SetBool("IsAiming", true);
    Frames(10);  // 3 per second: a sixth of a second is half way
    EXPECT_TRUE(ik->ikActive);
    EXPECT_NEAR(handler->currentLerp(), 0.5f, 1e-3f);
    // Half way between z = -1 and z = 1 is 0.
    test::ExpectNear(handler->gunRoot->position(), Vector3(0, 1, 0));
    // 30 frames at 3 per second would give 1.5; the blend must stop at 1 and the gun root rest on
    // the aim point.
    Frames(20);
    test::ExpectNear(handler->gunRoot->position(), Vector3(0, 1, 1));
    animator->SetBool("IsAiming", false);
    Frames(1);
    // IK goes off with the aim flag itself, in the first frame, and does not wait for the gun root
    // to travel back.
    EXPECT_FALSE(ik->ikActive);
}

class RigBlendTest : public PlayerRigTest {
protected:
    void SetUp() override {
        // Must run first: it creates the player and animator that the lines below build on.
        PlayerRigTest::SetUp();
        blend = player->AddComponent<PlayerWeaponAnimatorRigBlend>();
        blend->playerAnimator = animator;
        blend->idleRig = player->AddComponent<Rig>();
        blend->aimRig = GameObject::Create("aim rig")->AddComponent<Rig>();
        blend->fireRig = GameObject::Create("fire rig")->AddComponent<Rig>();
        auto* weapon = GameObject::Create("rifle")->AddComponent<BaseWeapon>();
        weapon->weaponVo = std::make_shared<WeaponVo>();
        // The length of a shot's kick is taken from the selected weapon's delay, so the fire test
        // is timed to this half second.
        weapon->weaponVo->fireDelay = 0.5f;
        auto* list = player->AddComponent<WeaponList>();
        list->SetCurrentSelectedWeapon(weapon);
        blend->weaponList = list;
    }
    float Idle() const { return blend->idleRig->weight(); }
    float Aim() const { return blend->aimRig->weight(); }
    float Fire() const { return blend->fireRig->weight(); }

    PlayerWeaponAnimatorRigBlend* blend = nullptr;
};

TEST_F(RigBlendTest, AimingBlendsFromIdleToAim) {
    // Set by hand so that the test starts with no kick, whatever weight a new rig has.
    blend->fireRig->SetWeight(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Idle(), 1.0f);
    animator->SetBool("IsAiming", true);
    Frames(1);
    // The first frame takes aim from 0 to about 0.258, the share that a rate of 15.5 per second
    // gives in one sixtieth. Idle gets the rest, so the two always add up to 1 here.
    EXPECT_NEAR(Aim(), 15.5f / 60.0f, 1e-4f);
    EXPECT_NEAR(Idle() + Aim(), 1.0f, 1e-5f);
    Frames(30);
    EXPECT_GT(Aim(), 0.99f);
    EXPECT_FLOAT_EQ(Fire(), 0.0f);
}

TEST_F(RigBlendTest, SittingAndDyingSwitchEveryRigOff) {
    for (const char* state : {"Falling Back Death", "Male Sitting Pose"}) {
        SCOPED_TRACE(state);
        // With aiming on, the aim rig would rise if the state did not overrule it, so its 0 below
        // means something.
        animator->SetBool("IsAiming", true);
        animator->Play(state, PlayerWeaponAnimatorRigBlend::kWeaponLayer);
        Frames(5);
        EXPECT_EQ(Idle(), 0.0f);
        EXPECT_EQ(Aim(), 0.0f);
        EXPECT_EQ(Fire(), 0.0f);
        animator->SetBool("IsAiming", false);
        animator->Play("Idle Rifle", PlayerWeaponAnimatorRigBlend::kWeaponLayer);
        // Returning to idle for a second lets the weights recover; otherwise the next state would
        // start from zeros and pass without doing anything.
        Frames(60);
        EXPECT_GT(Idle(), 0.99f);
    }
}

TEST_F(RigBlendTest, EachShotKicksTheFireRigUpAndBackWithinOneDelay) {
    blend->fireRig->SetWeight(0.0f);
    animator->SetBool("IsAiming", true);
    animator->Play("Firing Rifle", PlayerWeaponAnimatorRigBlend::kWeaponLayer);
    float peak = 0.0f;
    // 29 frames are about 0.483 s of the 0.5 s delay. The highest weight is kept along the way, so
    // the test need not know in which frame the kick peaks.
    for (int frame = 0; frame < 29; ++frame) {  // up to just before the delay ends
        Frames(1);
        peak = std::max(peak, Fire());
    }
    EXPECT_GT(peak, 0.95f);  // sampled once a frame
    EXPECT_LT(Fire(), 0.05f);
    animator->Play("Idle Rifle", PlayerWeaponAnimatorRigBlend::kWeaponLayer);
    // Once the firing state is left, the fire rig must settle at 0 and not start another kick.
    Frames(5);
    EXPECT_FLOAT_EQ(Fire(), 0.0f);
}

}  // namespace
}  // namespace sv
