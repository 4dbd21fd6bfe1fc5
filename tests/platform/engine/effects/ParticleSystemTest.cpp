/*
 * Steps particle systems through time and checks their playing and emitting states and their
 * particle counts. The fixture builds a short, non-looping system that is stopped and empty, and
 * each test changes its settings before calling Play. Emission ends with the duration, but a
 * system counts as playing until its last particle has died. A last test covers shape components,
 * which just hold the values set on them.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/Shapes.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem* MakeBurst(const char* name, Transform* parent = nullptr) {
        GameObject* go =
            parent != nullptr ? GameObject::Create(name, parent) : GameObject::Create(name);
        auto* ps = go->AddComponent<ParticleSystem>();
        // Adding the component has already started the system, so this setting comes too late to
        // prevent that. The Stop below brings it back to an empty start.
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        ps->main.duration = 1.0f;
        ps->main.startLifetime = 0.5f;
        ps->rateOverTime = 20.0f;
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on enable
        return ps;
    }
};

TEST_F(ParticleSystemTest, NonLoopingSystemStopsOnceItsDurationAndParticlesAreOver) {
    ParticleSystem* ps = MakeBurst("Explosion");
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // Emission ends at 1.0 s and a particle lives 0.5 s, so the last ones die by 1.5 s. That is
    // why 1.4 s is still playing and 1.6 s isn't.
    const struct {
        float until;
        bool playing;
        bool emitting;
    } timeline[] = {
        {0.5f, true, true}, {1.0f, true, false}, {1.4f, true, false}, {1.6f, false, false}};
    for (const auto& step : timeline) {
        // The small margin keeps rounding in the summed 0.05 s steps from causing one step too
        // many.
        while (Time::time() + 1e-4f < step.until) {
            Engine::Step(0.05f);
        }
        EXPECT_EQ(ps->isPlaying(), step.playing) << "at " << step.until;
        EXPECT_EQ(ps->isEmitting(), step.emitting) << "at " << step.until;
    }
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildren) {
    ParticleSystem* root = MakeBurst("Smoke");
    ParticleSystem* child = MakeBurst("Sparks", root->transform());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    // A quarter of a second at 20 particles per second is enough for the child to have emitted
    // some.
    Engine::StepFrames(5, 20.0f);
    EXPECT_GT(child->particleCount(), 0);
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 0);

    root->Play(false);
    EXPECT_FALSE(child->isPlaying());
    root->Emit(3);
    // A lower bound, because the root is playing and may emit particles of its own.
    EXPECT_GE(root->particleCount(), 3);
    root->Clear();
    EXPECT_EQ(root->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEveryCycle) {
    ParticleSystem* ps = MakeBurst("MuzzleFlash");
    ps->main.loop = true;
    ps->main.startLifetime = 0.3f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 5}, {0.5f, 2}};
    ps->Play();
    // The burst of 5 at 0 s is alive at 0.25 s and dead by 0.3 s. The burst of 2 at 0.5 s shows at
    // 0.5 and 0.75 s, and is gone at 1.0 s, when the next cycle brings 5 again.
    const int expected[] = {5, 2, 2, 5, 5, 2};  // after each quarter second
    for (const int count : expected) {
        Engine::Step(0.25f);
        EXPECT_EQ(ps->particleCount(), count) << "at " << Time::time();
    }
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndDeactivation) {
    auto* ps = GameObject::Create("Trail")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // loops and plays on awake by default
    Engine::StepFrames(600, 60.0f);
    EXPECT_TRUE(ps->isPlaying());
    // Deactivation removes live particles at once instead of letting them age out.
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Shapes, DiscDashOffsetAndRectangleFillAreState) {
    Engine::Reset();
    auto* disc = GameObject::Create("Ring")->AddComponent<Disc>();
    disc->DashOffset += 0.25f;
    EXPECT_FLOAT_EQ(disc->DashOffset, 0.25f);
    auto* rect = disc->gameObject()->AddComponent<Rectangle>();
    rect->FillLinearStart = Vector3::up() * 0.5f;
    EXPECT_FLOAT_EQ(rect->FillLinearStart.y, 0.5f);
    Engine::Reset();
}

}  // namespace
}  // namespace sv
