/*
 * Checks the general tween behaviour on plain floats: easing, loops, delays, clocks, targets,
 * callbacks and errors. Tweens read and write a variable through a getter and a setter, and time
 * moves on when a test steps the engine, so each expected number can be derived from the steps
 * before it. The fixture resets the engine around each test and offers a linear tween on its own
 * float. A table of easing formulas gives the curve test values to compare with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// GoogleTest builds a new fixture object for each test, so `value_` starts at 0 every time.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // A float tween on `value_`, linear unless changed.
    Tween FloatTo(float end, float duration) {
        // The lambdas hold `this`, so the tween works on the live `value_`: a test may change it
        // between steps, and two tweens made here write to the same float.
        return Tweens::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    float value_ = 0.0f;
};

// One row of the curve test: the ease, the amplitude handed to SetEase with it, and the formula to
// expect.
struct EaseCase {
    Ease ease;
    float amplitude;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    double (*formula)(double);
};

constexpr double kPi = 3.14159265358979323846;

// The curves in their textbook forms, written apart from the library's.
const EaseCase kEaseCases[] = {
    {Ease::Linear, EaseCurve::kDefaultOvershoot, [](double t) { return t; }},
    {Ease::InQuad, EaseCurve::kDefaultOvershoot, [](double t) { return t * t; }},
    {Ease::OutQuad, EaseCurve::kDefaultOvershoot, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, EaseCurve::kDefaultOvershoot,
     [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
    {Ease::InCubic, EaseCurve::kDefaultOvershoot, [](double t) { return t * t * t; }},
    {Ease::OutCubic, EaseCurve::kDefaultOvershoot, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, EaseCurve::kDefaultOvershoot,
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {Ease::InQuart, EaseCurve::kDefaultOvershoot, [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, EaseCurve::kDefaultOvershoot, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::OutQuint, EaseCurve::kDefaultOvershoot, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InSine, EaseCurve::kDefaultOvershoot,
     [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, EaseCurve::kDefaultOvershoot, [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, EaseCurve::kDefaultOvershoot,
     [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {Ease::InBack, EaseCurve::kDefaultOvershoot,
     [](double t) { return 2.70158 * t * t * t - 1.70158 * t * t; }},
    {Ease::OutBack, EaseCurve::kDefaultOvershoot,
     [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
    {Ease::OutElastic, 1.0f,
     [](double t) {
         // The end has to be pinned: at t = 1 the formula gives 1 + 0.5 / 1024, about 1.0005,
         // which on a tween to 10 is 0.005 off and beyond the test's tolerance of 2e-4.
         return t == 0   ? 0
                : t == 1 ? 1
                         : std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
     }},
    {Ease::OutBounce, EaseCurve::kDefaultOvershoot,
     [](double t) {
         const double n = 7.5625;
         const double d = 2.75;
         // Four parabolas of the same steepness meet at the value 1. The first gets there at t = 1
         // / 2.75, as 7.5625 / 2.75² = 1. The second is centred on 1.5 / 2.75 with its lowest
         // point at 0.75, and is back at 1 when t = 2 / 2.75. The test's times 0.1 to 1.0 touch
         // all four pieces.
         if (t < 1 / d) {
             return n * t * t;
         }
         if (t < 2 / d) {
             const double u = t - 1.5 / d;
             return n * u * u + 0.75;
         }
         if (t < 2.5 / d) {
             const double u = t - 2.25 / d;
             return n * u * u + 0.9375;
         }
         const double u = t - 2.625 / d;
         return n * u * u + 0.984375;
     }},
};

TEST_F(TweenTest, EasedValuesAtChosenTimesFollowTheCurves) {
    for (const EaseCase& c : kEaseCases) {
        // SetUp runs once for the whole test, so each row needs its own reset of engine and value.
        Engine::Reset();
        value_ = 0.0f;
        FloatTo(10.0f, 1.0f).SetEase(c.ease, c.amplitude);
        for (double t : {0.1, 0.25, 0.5, 0.8, 1.0}) {
            // Step takes a time difference, so the previous sample time is subtracted: the steps
            // are 0.1, 0.15, 0.25, 0.3 and 0.2. A time added to the list needs its own branch
            // here, or it falls through to the last one and subtracts 0.8.
            Engine::Step(t == 0.1 ? 0.1f
                                  : static_cast<float>(t - (t == 0.25  ? 0.1
                                                            : t == 0.5 ? 0.25
                                                            : t == 0.8 ? 0.5
                                                                       : 0.8)));
            EXPECT_NEAR(value_, 10.0 * c.formula(t), 2e-4)
                << "ease " << static_cast<int>(c.ease) << " at " << t;
        }
    }
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the eases being contiguous from Linear to
    // InOutBounce. It also reaches eases that have no row in the table, such as InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
}

TEST_F(TweenTest, CompletesInTheFrameItsTimeIsReached) {
    int completedAt = -1;
    FloatTo(1.0f, 1.0f).OnComplete([&] { completedAt = static_cast<int>(Time::frameCount()); });
    // Nine frames of 0.1 s reach 0.9 s, just short of the end. The tenth frame completes the tween
    // and also removes it from the manager.
    Engine::StepFrames(9, 10.0f);
    EXPECT_EQ(completedAt, -1);
    Engine::StepFrames(1, 10.0f);
    EXPECT_EQ(completedAt, 10);
    EXPECT_FLOAT_EQ(value_, 1.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayAndStartValueReadWhenTheTweenStarts) {
    Tween tween = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
    Engine::StepFrames(4, 10.0f);
    value_ = 4.0f;  // moved by someone else during the delay
    // The fifth frame uses up the 0.5 s delay, so the tween starts from the 4 it finds now. Half a
    // second later it is at 4 + 6 / 2 = 7; a start value read at creation would have given 5.
    Engine::StepFrames(1, 10.0f);
    EXPECT_FLOAT_EQ(value_, 4.0f);
    Engine::StepFrames(5, 10.0f);
    EXPECT_NEAR(value_, 7.0f, 1e-4);
}

TEST_F(TweenTest, YoyoLoopGoesBackAndRaisesEachStep) {
    int steps = 0;
    int completes = 0;
    Tween tween = FloatTo(10.0f, 1.0f)
                      .SetLoops(2, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int frame = 0; frame < 8; ++frame) {
        Engine::Step(0.25f);
        seen.push_back(value_);
    }
    const std::vector<float> expected{2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-4) << "frame " << i;
    }
    // Each of the two passes counts as a step, the way back included, while OnComplete comes once
    // at the very end.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RestartIncrementalAndInfiniteLoops) {
    FloatTo(10.0f, 1.0f).SetLoops(3, LoopType::Incremental);
    // One step may cross a loop boundary: 1.5 s is a full loop to 10 plus half of the next, which
    // runs from 10 to 20, hence 15.
    Engine::Step(1.5f);
    EXPECT_NEAR(value_, 15.0f, 1e-4);
    Engine::Step(1.5f);
    EXPECT_NEAR(value_, 30.0f, 1e-4);

    value_ = 0.0f;
    FloatTo(10.0f, 1.0f).SetLoops(2, LoopType::Restart);
    // The second loop begins again at 0, so a quarter of it gives 2.5.
    Engine::Step(1.25f);
    EXPECT_NEAR(value_, 2.5f, 1e-4);

    value_ = 0.0f;
    int steps = 0;
    // The restarting tween above has 0.75 s left and writes `value_` too, so the value says
    // nothing here and the steps are counted instead: 50 frames of 0.1 s make five loops.
    Tween forever = FloatTo(10.0f, 1.0f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Engine::StepFrames(50, 10.0f);
    EXPECT_EQ(steps, 5);
    forever.Complete();  // no end to jump to
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    std::vector<std::string> events;
    Tween plain =
        FloatTo(10.0f, 1.0f).OnComplete([&] { events.push_back("plain complete"); }).OnKill([&] {
            events.push_back("plain kill");
        });
    Engine::Step(0.5f);
    // A plain kill leaves the value where it stands, at 5, and raises OnKill without OnComplete.
    plain.Kill();
    EXPECT_NEAR(value_, 5.0f, 1e-4);

    Tween completing = FloatTo(20.0f, 1.0f)
                           .OnComplete([&] { events.push_back("completing complete"); })
                           .OnKill([&] { events.push_back("completing kill"); });
    Engine::Step(0.25f);
    // Completing on kill first jumps to 20, then raises OnComplete before OnKill.
    completing.Kill(true);
    EXPECT_FLOAT_EQ(value_, 20.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"plain kill", "completing complete", "completing kill"}));

    // Dead handles are harmless.
    plain.Kill(true);
    completing.Complete();
    EXPECT_EQ(events.size(), 3u);
    // A further step shows that neither dead tween still writes to `value_`.
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 20.0f);
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
    int completes = 0;
    Tween tween = FloatTo(3.0f, 2.0f).SetDelay(1.0f).OnComplete([&] { ++completes; });
    // No step has run and the delay is still pending, yet Complete skips both and lands on the end
    // value.
    tween.Complete();
    EXPECT_FLOAT_EQ(value_, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    Tween tween = FloatTo(10.0f, 1.0f);
    Engine::Step(0.2f);
    tween.Pause();
    Engine::Step(0.5f);
    EXPECT_NEAR(value_, 2.0f, 1e-4);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // The 0.5 s spent paused does not count: 0.2 s before and 0.3 s after give 5.
    Engine::Step(0.3f);
    EXPECT_NEAR(value_, 5.0f, 1e-4);
}

TEST_F(TweenTest, ClocksScaledUnscaledAndFixed) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float fixed = 0.0f;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Tweens::To<float>([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed);
    Time::SetTimeScale(0.0f);
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(fixed, 0.0f);  // no physics steps while paused
    Time::SetTimeScale(1.0f);
    Engine::Step(0.1f);  // five physics steps of 0.02
    EXPECT_NEAR(scaled, 0.1f, 1e-4);
    EXPECT_NEAR(fixed, 0.1f, 1e-4);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    value_ = 5.0f;
    FloatTo(2.0f, 1.0f).SetRelative();
    Engine::Step(1.0f);
    EXPECT_FLOAT_EQ(value_, 7.0f);

    value_ = 0.0f;
    // The second argument is read as a speed here, so 10 units at 4 per second last 2.5 s.
    Tween bySpeed = FloatTo(10.0f, 4.0f).SetSpeedBased();  // 4 units per second
    Engine::Step(1.0f);
    EXPECT_NEAR(value_, 4.0f, 1e-4);
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 2.5f);
    Engine::Step(1.5f);
    EXPECT_FLOAT_EQ(value_, 10.0f);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    int target = 0;
    int other = 0;
    Tween a = FloatTo(10.0f, 1.0f).SetTarget(&target);
    Tween b = FloatTo(10.0f, 1.0f).SetTarget(&target);
    Tween c = FloatTo(10.0f, 1.0f).SetTarget(&other);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    EXPECT_EQ(Tweens::Kill(&target), 2);
    EXPECT_FALSE(Tweens::IsTweening(&target));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // No step has run and the killed tweens did not complete, so the 10 in `value_` comes from
    // this one tween on the other target.
    EXPECT_EQ(Tweens::Complete(&other), 1);
    EXPECT_FLOAT_EQ(value_, 10.0f);
}

TEST_F(TweenTest, KillingByTargetRaisesOnKillInTheOrderTweensWereMade) {
    int target = 0;
    int other = 0;
    std::vector<std::string> killed;
    // `killed` is captured by reference to collect the names, `name` by value because it is a
    // parameter that is gone once `make` returns.
    auto make = [&](const char* name, const void* on) {
        return FloatTo(10.0f, 1.0f).SetTarget(on).OnKill([&killed, name] {
            killed.push_back(name);
        });
    };
    make("first", &target);
    make("moved away", &target).SetTarget(&other);
    make("second", &target);
    make("moved here", &other).SetTarget(&target);
    Engine::Step(0.1f);  // a run in between: some of them finished and left the list
    make("after a frame", &target);
    // These finish between the making of "after a frame" and the kill, so their removal must not
    // disturb the order of the tweens around them, and they must not add to the count of 5.
    for (int i = 0; i < 3; ++i) {
        FloatTo(10.0f, 0.05f).SetTarget(&target);  // done in the next step
    }
    make("third", &target);
    Engine::Step(0.1f);

    EXPECT_EQ(Tweens::Kill(&target), 5);
    EXPECT_EQ(killed, (std::vector<std::string>{"first", "second", "moved here", "after a frame",
                                                "third"}));
    EXPECT_FALSE(Tweens::IsTweening(&target));
    EXPECT_TRUE(Tweens::IsTweening(&other));
    EXPECT_EQ(Tweens::Kill(&other), 1);
    // Five and one have been killed by target, so nothing is left.
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneDiesSilently) {
    bool alive = true;
    int callbacks = 0;
    // The second argument of SetTarget is asked whether the target still lives.
    Tween tween = FloatTo(10.0f, 1.0f)
                      .SetTarget(&alive, [&] { return alive; })
                      .OnUpdate([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    Engine::Step(0.5f);
    EXPECT_EQ(callbacks, 1);
    alive = false;
    // This step would have brought the value to 10. It stays at 5, and neither an update nor a
    // completion nor a kill is reported.
    Engine::Step(0.5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(value_, 5.0f, 1e-4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayedCallOnScaledAndRealTime) {
    int scaled = 0;
    int real = 0;
    Tweens::DelayedCall(0.3f, [&] { ++scaled; });
    Tweens::DelayedCall(
        0.3f, [&] { ++real; }, true);
    Time::SetTimeScale(0.0f);
    // Three frames of 0.1 s reach the 0.3 s in real time, but with a time scale of 0 the scaled
    // call has not moved at all and needs three more frames afterwards.
    Engine::StepFrames(3, 10.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    Engine::StepFrames(3, 10.0f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextRun) {
    float second = 0.0f;
    FloatTo(1.0f, 0.1f).OnComplete([&] {
        Tweens::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    });
    // The new tween is made while this step's tweens are being run. Had it joined the same run it
    // would read 0.1 here and 0.6 after the next step.
    Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Engine::Step(0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-4);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTweensGoOn) {
    // The exceptions are expected, so they are kept off the console and looked up in the capture,
    // which has to exist before the step that throws.
    Debug::SetConsoleEnabled(false);
    LogCapture capture;
    float other = 0.0f;
    Tween thrower = FloatTo(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("fade broke"); });
    Tween next = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear);
    Sequence sequence =
        Tweens::MakeSequence().AppendCallback([] { throw std::runtime_error("cue"); });
    Tween badSetter = Tweens::To<float>(
        [] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f);
    EXPECT_NO_THROW(Engine::Step(0.1f));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "setter"));
    // A throwing setter ends its tween at once: only 0.1 s of its 1 s has passed.
    EXPECT_FALSE(badSetter.IsActive());
    EXPECT_TRUE(capture->Contains(LogType::Exception, "fade broke"));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "cue"));
    EXPECT_FLOAT_EQ(value_, 1.0f);
    EXPECT_FALSE(thrower.IsActive());  // completed and auto-killed all the same
    EXPECT_NO_THROW(Engine::Step(0.4f));
    EXPECT_NEAR(other, 0.5f, 1e-4);  // the rest of the tweens keep running
    // A failed EXPECT lets the test go on, so this line is still reached. An ASSERT above it would
    // return early and leave the console switched off.
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace sv
