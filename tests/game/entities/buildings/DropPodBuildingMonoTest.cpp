/*
 * Takes a drop pod from the pool, binds a DropPodBuildingVo to it and checks which child roots are
 * active, how far the pod is open, where it stands and how full its timer ring is. The record is
 * shared between test and pod: tests edit it or bind a new one to put the pod in a state, and the
 * pod's landing and opening write their flags back into it. Animations are followed by advancing
 * the engine with Engine::Step or Run.
 */
#include <memory>

#include "game/entities/buildings/DropPodBuildingMono.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class DropPodBuildingMonoTest : public StrikeBuildingTest {
protected:
    void SetUp() override {
        StrikeBuildingTest::SetUp();
        // Impulses are kept statically, so one left by an earlier test would break the landing
        // test, which expects none in the air and exactly one after touchdown.
        ImpulseSource::ClearImpulses();
    }
    DropPodBuildingMono& Pod() {
        DropPodBuildingMono* pod = Take<DropPodBuildingMono>(PoolKey::Building_DropPod_1);
        EXPECT_NE(pod, nullptr);
        return *pod;
    }
    static std::shared_ptr<DropPodBuildingVo> Vo(bool dropped, bool opened, bool content) {
        auto vo = std::make_shared<DropPodBuildingVo>();
        vo->id = "pod";
        vo->hasDropped = dropped;
        vo->hasOpened = opened;
        vo->isContentVisible = content;
        vo->remainingTimeToDestroy = 60.0f;
        return vo;
    }
    static bool Shown(const Ref<Transform>& root) { return root->gameObject()->activeSelf(); }
    static float OpenValue(const DropPodBuildingMono& pod) { return pod.dropPodAnimator->GetFloat("OpenValue"); }
};

TEST_F(DropPodBuildingMonoTest, ARestoredOpenPodShowsItsButtonButNotItsInteractionArea) {
    DropPodBuildingMono& pod = Pod();
    // The pod starts at height 9 so that the bind has something to correct: a landed pod is put on
    // the ground at y 0 while x and z stay.
    pod.transform()->SetPosition({4, 9, 2});
    Bind(pod, Vo(true, true, false));
    EXPECT_TRUE(Shown(pod.buttonVisualRoot));
    EXPECT_FALSE(Shown(pod.interactionRoot));
    EXPECT_FALSE(Shown(pod.dropPodContentRoot));
    // Fully open straight after the bind, with no Run in between, so a restored pod does not
    // replay its opening.
    EXPECT_FLOAT_EQ(OpenValue(pod), 1.0f);
    test::ExpectNear(pod.transform()->position(), {4, 0, 2});

    // Landed but closed: button and area wait for the player.
    Bind(pod, Vo(true, false, false));
    EXPECT_TRUE(Shown(pod.buttonVisualRoot));
    EXPECT_TRUE(Shown(pod.interactionRoot));
    EXPECT_FLOAT_EQ(OpenValue(pod), 0.0f);
}

TEST_F(DropPodBuildingMonoTest, TheRingFillsAsTheMinuteRunsOut) {
    DropPodBuildingMono& pod = Pod();
    const auto vo = Vo(true, false, false);
    Bind(pod, vo);
    const auto timer = [&] { return pod.timerRenderer->material()->GetFloat("_Timer"); };
    Engine::Step(0.02f);
    EXPECT_FLOAT_EQ(timer(), 0.0f);
    // The fill is 1 minus remaining time over 60, so 15 seconds left give 1 - 0.25 = 0.75. The
    // exact match also needs the step not to count the record's time down before the ring is
    // drawn.
    vo->remainingTimeToDestroy = 15.0f;
    Engine::Step(0.02f);
    EXPECT_FLOAT_EQ(timer(), 0.75f);
    vo->remainingTimeToDestroy = 0.0f;
    Engine::Step(0.02f);
    EXPECT_FLOAT_EQ(timer(), 1.0f);
}

TEST_F(DropPodBuildingMonoTest, ThePodLandsInTwoSecondsWithAShakeThenOpens) {
    DropPodBuildingMono& pod = Pod();
    const auto vo = Vo(false, false, false);
    Bind(pod, vo);
    pod.PlayDropPodDropAnimationAt({3, 0, -5});
    // The drop starts at once, 15 units straight above the target.
    test::ExpectNear(pod.transform()->position(), {3, 15, -5});
    EXPECT_FALSE(Shown(pod.buttonVisualRoot));
    EXPECT_FALSE(Shown(pod.interactionRoot));
    // The two runs, 1.9 s and then 0.15 s more, bracket the landing at 2 s. Before it neither the
    // flag nor the shake may appear.
    Run(1.9f);
    EXPECT_FALSE(vo->hasDropped);
    EXPECT_TRUE(ImpulseSource::impulses().empty());
    Run(0.15f);
    EXPECT_TRUE(vo->hasDropped);
    test::ExpectNear(pod.transform()->position(), {3, 0, -5});
    EXPECT_TRUE(Shown(pod.buttonVisualRoot));
    EXPECT_TRUE(Shown(pod.interactionRoot));
    ASSERT_EQ(ImpulseSource::impulses().size(), 1u);

    // Content and interaction area switch at once, while the open value gets 0.55 s to reach 1.
    pod.OpenDropPod();
    EXPECT_TRUE(vo->hasOpened);
    EXPECT_TRUE(Shown(pod.dropPodContentRoot));
    EXPECT_FALSE(Shown(pod.interactionRoot));
    Run(0.55f);
    EXPECT_FLOAT_EQ(OpenValue(pod), 1.0f);
    pod.SetDropPodContentVisible(false);
    // Hiding the content goes to the record as well as to the scene object.
    EXPECT_FALSE(vo->isContentVisible);
    EXPECT_FALSE(Shown(pod.dropPodContentRoot));
}

}  // namespace
}  // namespace sv
