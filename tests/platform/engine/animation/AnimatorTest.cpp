/*
 * Drives the animator's state machine frame by frame and checks states, parameters, animation
 * events and IK callbacks. Most tests give a soldier the controller built here, change a parameter
 * or call Play, step the engine and then read the state or what a receiver behaviour recorded.
 * Several receivers act from inside their callback: they swap the controller, throw, or destroy
 * and create other animators during the pass. The last test covers the older Animation component,
 * which plays clips by name without a controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorInterfaces.h"

namespace sv {
namespace {

using Mode = AnimatorCondition::Mode;

// A soldier's controller: idle <-> run on a bool, any state -> shoot on a trigger, shoot back
// to idle at its end; an event halfway through the shot.
AnimatorStateDef State(const char* name, float length, bool loop) {
    AnimatorStateDef s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    return s;
}

std::shared_ptr<RuntimeAnimatorController> SoldierController() {
    // A new controller is made on each call, so a test may edit its own without affecting another.
    auto c = std::make_shared<RuntimeAnimatorController>();
    // The trailing values are the defaults, float first and then int: Speed starts at 0.5, and
    // Ammo passes over the float with 0.0 to start at 3.
    c->parameters = {{"IsRunning", AnimatorControllerParameterType::Bool},
                     {"Shoot", AnimatorControllerParameterType::Trigger},
                     {"Speed", AnimatorControllerParameterType::Float, 0.5f},
                     {"Ammo", AnimatorControllerParameterType::Int, 0.0f, 3}};
    AnimatorLayerDef base;
    // The order matters: the animator starts in the first state, Idle, and the tests reach the
    // shot as index 2.
    base.states = {State("Idle", 1.0f, true), State("Run", 0.5f, true),
                   State("Shoot", 0.4f, false)};
    AnimationEvent shot;
    // Times are fractions of the state's length, so this falls 0.2 s into the 0.4 s shot.
    shot.normalizedTime = 0.5f;
    shot.functionName = "OnShotFired";
    base.states[2].events.push_back(shot);
    // An empty source name stands for any state. The last transition has no condition: it is taken
    // at the exit time of 1.0, when the shot has played once.
    base.transitions = {{"Idle", "Run", {{Mode::If, "IsRunning"}}},
                        {"Run", "Idle", {{Mode::IfNot, "IsRunning"}}},
                        {"", "Shoot", {{Mode::If, "Shoot"}}},
                        {"Shoot", "Idle", {}, true, 1.0f}};
    base.ikPass = true;
    c->layers = {base};
    return c;
}

class Listener : public Behaviour, public IAnimationEventReceiver, public IAnimatorIKReceiver {
public:
    std::vector<std::string> events;
    std::vector<int> ikLayers;
    // Must be set before the first IK callback, which reads its position without a check.
    Transform* hand = nullptr;
    void OnAnimationEvent(const AnimationEvent& e) override { events.push_back(e.functionName); }
    void OnAnimatorIK(int layer) override {
        ikLayers.push_back(layer);
        // The animator is looked up on the listener's own object, so the two have to be added to
        // the same one.
        auto* animator = GetComponent<Animator>();
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        animator->SetIKPosition(AvatarIKGoal::RightHand, hand->position());
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // The engine's state is shared by the whole process, so it is reset before and after each test
    // to keep one from seeing another's objects.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    Animator* MakeSoldier() {
        GameObject* go = GameObject::Create("Soldier");
        listener = go->AddComponent<Listener>();
        listener->hand = GameObject::Create("Target")->transform();
        // A position away from the origin, so that an IK goal left at zero couldn't pass for one
        // that was set.
        listener->hand->SetPosition(Vector3(1, 2, 3));
        Animator* a = go->AddComponent<Animator>();
        a->SetController(SoldierController());
        return a;
    }
    Listener* listener = nullptr;
};

TEST_F(AnimatorTest, ParametersReadBackAndUnknownNamesWarn) {
    Animator* a = MakeSoldier();
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(a->GetInteger("Ammo"), 3);
    a->SetBool("IsRunning", true);
    // The hash and the name lead to the same parameter: what is set by one is read back below by
    // the other.
    a->SetFloat(Animator::StringToHash("Speed"), 2.0f);
    a->SetInteger("Ammo", 7);
    EXPECT_TRUE(a->GetBool("IsRunning"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(a->GetInteger("Ammo"), 7);

    // Capturing starts after the valid calls, so the two warnings can be put down to the unknown
    // name and the wrong type.
    LogCapture capture;
    a->SetBool("NoSuchParameter", true);
    a->SetFloat("IsRunning", 1.0f);  // wrong type
    EXPECT_EQ(capture->Lines(LogType::Warning).size(), 2u);
    // Reading an unknown name gives false. It comes after the count, so a warning of its own
    // wouldn't upset it.
    EXPECT_FALSE(a->GetBool("NoSuchParameter"));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndConsumeTriggers) {
    Animator* a = MakeSoldier();
    Engine::Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->SetBool("IsRunning", true);
    Engine::Step(0.1f);
    // IsName accepts the bare state name as well as one with the layer's name in front.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Run"));

    // Now two transitions could leave Run: the one to Idle and the one from any state to Shoot.
    // The frame has to end in the shot.
    a->SetBool("IsRunning", false);
    a->SetTrigger("Shoot");
    Engine::Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
    // The trigger is spent: the shot plays out and returns to idle (not into another shot).
    Engine::StepFrames(5, 10.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A single event proves that the trigger started one shot and no more.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"OnShotFired"}));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndTimeAdvancesByLength) {
    Animator* a = MakeSoldier();
    a->Play("Run", 0, 0.25f);
    // Play takes effect without a step: the state and its starting fraction can be read straight
    // away.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    // Without this the transition from Run to Idle would be open, since IsRunning is false by
    // default, and the step would leave the state being measured.
    a->SetBool("IsRunning", true);
    Engine::Step(0.25f);  // half of a 0.5 s state
    // 0.25 s of a 0.5 s state adds 0.5 to the starting 0.25.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, EventFiresOnceAtItsTimeAndIkRunsInTheAnimationPass) {
    Animator* a = MakeSoldier();
    a->Play("Shoot");
    Engine::Step(0.1f);  // 0.25 of the shot
    EXPECT_TRUE(listener->events.empty());
    Engine::Step(0.1f);  // 0.5: the event's time
    EXPECT_EQ(listener->events.size(), 1u);
    Engine::Step(0.1f);
    // The third step takes the shot from 0.5 to 0.75; the event at 0.5 was fired by the step that
    // reached it and must not come again.
    EXPECT_EQ(listener->events.size(), 1u);
    // One call for layer 0 in each of the three frames, whether or not an event was due.
    EXPECT_EQ(listener->ikLayers, (std::vector<int>{0, 0, 0}));
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_TRUE(a->GetIKPosition(AvatarIKGoal::RightHand) == Vector3(1, 2, 3));
}

TEST_F(AnimatorTest, EventAtTheStartOfAStateFiresWhenTheStateIsEntered) {
    auto c = SoldierController();
    AnimationEvent draw;
    draw.functionName = "OnDraw";
    // Put ahead of the shot's event so that the list stays in order of time.
    c->layers[0].states[2].events.insert(c->layers[0].states[2].events.begin(), draw);
    Animator* a = MakeSoldier();
    // Replaces the controller that MakeSoldier assigned, so the edited states are the ones played.
    a->SetController(c);
    a->SetTrigger("Shoot");
    Engine::Step(0.1f);  // enters the shot and plays 0.25 of it
    EXPECT_EQ(listener->events, (std::vector<std::string>{"OnDraw"}));
    // Playing the state that is already current starts it over, so its opening event fires a
    // second time before the shot's event comes.
    a->Play("Shoot");
    Engine::StepFrames(3, 10.0f);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"OnDraw", "OnDraw", "OnShotFired"}));
}

// Swaps its animator's controller from inside an event, dropping the last owner of the old one.
class ControllerSwapper : public Behaviour, public IAnimationEventReceiver {
public:
    std::shared_ptr<RuntimeAnimatorController> next;
    int calls = 0;
    void OnAnimationEvent(const AnimationEvent&) override {
        ++calls;
        if (next) {
            GetComponent<Animator>()->SetController(std::move(next));
        }
    }
};

TEST_F(AnimatorTest, EventReceiverMaySwapTheController) {
    GameObject* go = GameObject::Create("Soldier");
    auto* swapper = go->AddComponent<ControllerSwapper>();
    auto* a = go->AddComponent<Animator>();
    // The test keeps no pointer to this controller, so the swap during the event drops the
    // animator's hold on it while its states are being played.
    a->SetController(SoldierController());
    swapper->next = SoldierController();
    a->Play("Shoot");
    // One second runs well past the 0.4 s state, so there is still time left to play when the
    // event at 0.2 s swaps the controller.
    Engine::Step(1.0f);  // crosses the shot's event
    EXPECT_EQ(swapper->calls, 1);
    // The new controller begins in its own first state; nothing of the interrupted shot carries
    // over, and the call count of 1 shows no second event.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Throws from one of the animator's callbacks; LateUpdate shows the frame went on after it.
class ThrowingReceiver : public Behaviour,
                         public IAnimationEventReceiver,
                         public IAnimatorIKReceiver {
public:
    bool throwInEvent = false;
    bool throwInIk = false;
    int lateUpdates = 0;
    void OnAnimationEvent(const AnimationEvent&) override {
        if (throwInEvent) {
            throw std::runtime_error("bad event");
        }
    }
    void OnAnimatorIK(int) override {
        if (throwInIk) {
            throw std::runtime_error("bad goal");
        }
    }
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(AnimatorTest, AThrowingReceiverIsLoggedAndTheFrameGoesOn) {
    struct Case {
        bool inEvent;
        const char* logged;
    } cases[] = {
        {true, "ThrowingReceiver.OnAnimationEvent on \"Soldier\": bad event"},
        {false, "ThrowingReceiver.OnAnimatorIK on \"Soldier\": bad goal"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty engine, which also does away with the listener of the
        // case before; it is created anew below.
        Engine::Reset();
        GameObject* go = GameObject::Create("Soldier");
        // Added before the listener so that it is called first. MakeSoldier isn't used because it
        // would put the listener ahead.
        auto* thrower = go->AddComponent<ThrowingReceiver>();
        thrower->throwInEvent = c.inEvent;
        thrower->throwInIk = !c.inEvent;
        Animator* a = go->AddComponent<Animator>();
        listener = go->AddComponent<Listener>();
        listener->hand = GameObject::Create("Target")->transform();
        a->SetController(SoldierController());
        a->Play("Shoot");

        LogCapture capture;
        // The exceptions are expected, so they are kept off the console during the steps. The
        // console is turned on again before the checks.
        Debug::SetConsoleEnabled(false);
        Engine::Step(0.1f);
        Engine::Step(0.1f);  // the shot's event
        Engine::Step(0.1f);
        Debug::SetConsoleEnabled(true);
        EXPECT_TRUE(capture->Contains(LogType::Exception, c.logged)) << c.logged;
        // The receiver after the thrower still hears every call, and every frame finishes.
        EXPECT_EQ(listener->events, (std::vector<std::string>{"OnShotFired"})) << c.logged;
        // In the IK case the thrower fails in each frame, yet the listener behind it still gets
        // its three calls.
        EXPECT_EQ(listener->ikLayers.size(), 3u) << c.logged;
        EXPECT_EQ(thrower->lateUpdates, 3) << c.logged;
    }
}

// Notes which animator's pass it heard; may destroy another soldier or enlist a new one.
class RollCall : public Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::string>* heard = nullptr;
    GameObject* victim = nullptr;
    std::function<void()> enlist;
    void OnAnimationEvent(const AnimationEvent&) override {
        heard->push_back(gameObject()->name());
        if (victim != nullptr) {
            // The pointer is cleared before the object is destroyed, so a later event can't
            // destroy it a second time.
            Object::DestroyImmediate(std::exchange(victim, nullptr));
        }
        if (enlist) {
            // The function is moved out before it runs: the member is already empty during the
            // call, and a looping event enlists one newcomer rather than one each time round.
            std::exchange(enlist, nullptr)();
        }
    }
};

TEST_F(AnimatorTest, AnimatorsRunInCreationOrderThroughDestroysAndNewcomers) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    AnimatorLayerDef layer;
    layer.states = {State("Stand", 1.0f, true)};
    AnimationEvent call;
    // A quarter into a looping state of one second, so the call comes round once for each second
    // played.
    call.normalizedTime = 0.25f;
    layer.states[0].events.push_back(call);
    controller->layers = {layer};
    std::vector<std::string> heard;
    auto soldier = [&](const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // Set right after creation, because the event callback uses heard without a check.
        go->AddComponent<RollCall>()->heard = &heard;
        go->AddComponent<Animator>()->SetController(controller);
        return go;
    };
    std::vector<GameObject*> squad;
    for (int i = 0; i < 40; ++i) {
        squad.push_back(soldier("s" + std::to_string(i)));
    }
    // Most of the squad falls before the first frame: their places are reused.
    for (int i = 0; i < 40; ++i) {
        // The survivors are spread over the range, with both ends among them, so a wrong order
        // among them would show.
        if (i != 0 && i != 5 && i != 17 && i != 39) {
            Object::Destroy(squad[i]);
        }
    }
    // A step of zero seconds carries out the pending destroys without moving the state on, so
    // nobody is heard yet.
    Engine::Step(0.0f);
    // The first soldier destroys s17 before its turn, so s17 must be passed over in the pass
    // already under way. The newcomer enlisted by s5 isn't heard in that pass either.
    squad[0]->GetComponent<RollCall>()->victim = squad[17];
    squad[5]->GetComponent<RollCall>()->enlist = [&] { soldier("late"); };

    Engine::Step(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"s0", "s5", "s39"}));
    heard.clear();
    // The old soldiers go from 0.5 to 1.5 and pass the event of the second loop at 1.25; the
    // newcomer passes its own too. It comes last, as the youngest, even though earlier places have
    // been freed.
    Engine::Step(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"s0", "s5", "s39", "late"}));
}

TEST_F(AnimatorTest, DeactivationForgetsStateAndParameters) {
    Animator* a = MakeSoldier();
    a->SetBool("IsRunning", true);
    a->Play("Run");
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    // By default, deactivating puts the parameters back to the controller's defaults and the layer
    // back to its first state.
    EXPECT_FALSE(a->GetBool("IsRunning"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Set before the object goes inactive, so that this time the bool survives the round trip.
    a->keepAnimatorStateOnDisable = true;
    a->SetBool("IsRunning", true);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->GetBool("IsRunning"));
}

TEST_F(AnimatorTest, BonesByNameOrAssignment) {
    Animator* a = MakeSoldier();
    // Spine sits two levels down, so the search by name has to go deeper than the direct children.
    GameObject* spine =
        GameObject::Create("Spine", GameObject::Create("Hips", a->transform())->transform());
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Spine), spine->transform());
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Head), nullptr);
    // An assigned bone needs no matching name: the spine's transform now answers for the head,
    // where the search found nothing.
    a->SetBoneTransform(HumanBodyBones::Head, spine->transform());
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Head), spine->transform());
}

TEST_F(AnimatorTest, LegacyClipsEndByWrapMode) {
    auto* player = GameObject::Create("Unit")->AddComponent<Animation>();
    // The short clip plays once and ends by itself; the looping one goes on until something else
    // stops it.
    player->AddClip(std::make_shared<AnimationClip>(AnimationClip{"fire", 0.3f, WrapMode::Once}),
                    "fire");
    player->AddClip(std::make_shared<AnimationClip>(AnimationClip{"move", 1.0f, WrapMode::Loop}),
                    "move");
    player->Play("move");
    Engine::Step(0.2f);
    player->Play("fire");
    // Starting one clip stops the one that was playing.
    EXPECT_FALSE(player->IsPlaying("move"));
    Engine::Step(0.2f);
    EXPECT_TRUE(player->IsPlaying("fire"));
    // Without the rewind the next step would bring the clip to 0.4 s, past its 0.3 s end.
    player->Rewind("fire");
    Engine::Step(0.2f);
    EXPECT_TRUE(player->IsPlaying("fire"));  // rewound: 0.2 of 0.3 s
    Engine::Step(0.2f);
    // No clip at all is playing: the end of the shot doesn't bring back the loop it replaced.
    EXPECT_FALSE(player->isPlaying());
    player->Play("move");
    Engine::StepFrames(30, 10.0f);
    EXPECT_TRUE(player->IsPlaying("move"));
    EXPECT_EQ(player->GetClipNames(), (std::vector<std::string>{"fire", "move"}));
    // The clip is removed while it is playing; afterwards neither the lookup nor the list knows
    // it, and Play reports failure by returning false.
    player->RemoveClip("move");
    EXPECT_EQ(player->GetClip("move"), nullptr);
    EXPECT_EQ(player->GetClipNames(), (std::vector<std::string>{"fire"}));
    EXPECT_FALSE(player->Play("move"));
}

}  // namespace
}  // namespace sv
