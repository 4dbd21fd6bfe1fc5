/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them back. The
 * tests build a chain, advance the engine by chosen amounts, then compare the driven floats and
 * the names gathered in events_. Some steps cross several marks at once, which puts their order to
 * the test. A sequence takes over the tweens added to it and accepts no additions once it has
 * started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Both lambdas refer to the caller's float, which must outlive the tween. The getter supplies
    // the value it starts from.
    Tween Linear(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    std::vector<std::string> events_;
    // The callback writes through this, so it must not run after the fixture is gone.
    Tweens::Callback Note(std::string text) {
        return [this, text] { events_.push_back(text); };
    }
};

TEST_F(SequenceTest, PlacesTweensAndCallbacksOnOneTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Sequence sequence = Tweens::MakeSequence();
    // Here a fills 0 to 1 and b joins at 0 until 0.5. The interval runs to 1.5, where its callback
    // sits, and c takes 1.5 to 2.5. Inserted callbacks use absolute times and leave the length
    // alone.
    sequence.Append(Linear(a, 10.0f, 1.0f).OnComplete(Note("a done")))
        .Join(Linear(b, 10.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .Append(Linear(c, 10.0f, 1.0f))
        .InsertCallback(0.25f, Note("quarter"))
        .InsertCallback(0.0f, Note("start"))
        .OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Engine::Step(0.25f);
    EXPECT_NEAR(a, 2.5f, 1e-4);
    EXPECT_NEAR(b, 5.0f, 1e-4);
    EXPECT_FLOAT_EQ(c, 0.0f);  // not reached: left alone
    // The start note was added after quarter but sits at time 0: position on the timeline decides
    // the order, not the order of the calls.
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "quarter"}));

    Engine::Step(1.0f);  // 1.25: a done, inside the interval
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_EQ(events_.back(), "a done");

    Engine::Step(0.75f);  // 2.0: past the callback, halfway through c
    EXPECT_NEAR(c, 5.0f, 1e-4);
    EXPECT_EQ(events_.back(), "after interval");

    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(c, 10.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "quarter", "a done", "after interval",
                                                 "sequence done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ALargeStepRaisesEverythingItPassesInOrder) {
    float a = 0.0f;
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(Linear(a, 1.0f, 1.0f).OnComplete(Note("tween")))
        .InsertCallback(0.5f, Note("half"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("done"));
    Engine::Step(5.0f);
    // The tween's completion at 1.0 comes before the callback at 0.5. When one step passes
    // everything, the order matches where the items begin, 0, 0.5 and 1, and not where they end.
    EXPECT_EQ(events_, (std::vector<std::string>{"tween", "half", "end", "done"}));
}

TEST_F(SequenceTest, NestedDelaysBecomeOffsetsAndLoopsReplayCallbacks) {
    float a = 0.0f;
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(Linear(a, 10.0f, 1.0f).SetDelay(0.5f))
        .InsertCallback(0.1f, Note("tick"))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete(Note("step"));
    // The delay becomes part of the timeline, 0.5 + 1 = 1.5. Duration gives one loop, not both.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Engine::Step(1.0f);
    EXPECT_NEAR(a, 5.0f, 1e-4);
    Engine::Step(0.75f);  // 0.25 into the second loop: rewound, callback again
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"tick", "step", "tick"}));
    // 1.75 + 1.25 = 3.0, the end of the second loop.
    Engine::Step(1.25f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoSequenceRunsBackThroughItsTweens) {
    float value = 0.0f;
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(Linear(value, 10.0f, 1.0f))
        .Append(Linear(value, 20.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    Engine::Step(1.5f);
    EXPECT_NEAR(value, 15.0f, 1e-4);
    Engine::Step(1.0f);  // 0.5 into the way back: second tween
    EXPECT_NEAR(value, 15.0f, 1e-4);
    Engine::Step(1.0f);  // 1.5 back: first tween
    EXPECT_NEAR(value, 5.0f, 1e-4);
    // One way takes 2 s, so 4.0 s in total ends the way back at the starting value.
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(SequenceTest, KillAndCompleteGoThroughTheSequence) {
    float a = 0.0f;
    Tween nested = Linear(a, 10.0f, 1.0f).OnKill(Note("nested kill"));
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(nested).AppendCallback(Note("callback")).OnKill(Note("sequence kill"));
    nested.Kill();  // controlled by the sequence only
    EXPECT_TRUE(nested.IsActive());

    Engine::Step(0.5f);
    // Completing first moves a from 5 to 10 and raises the callback still ahead at 1.0. The kill
    // notes follow, the nested one before that of the sequence.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"callback", "nested kill", "sequence kill"}));
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, CannotChangeAfterItStartedOrNestAPlayingTween) {
    LogCapture capture;
    // Muting the console does not keep the expected lines from capture.
    Debug::SetConsoleEnabled(false);
    float a = 0.0f;
    Tween playing = Linear(a, 1.0f, 1.0f);
    Sequence sequence = Tweens::MakeSequence();
    sequence.AppendInterval(1.0f);
    // This step starts both the sequence and the separate tween, which is what makes the next two
    // additions invalid.
    Engine::Step(0.1f);
    sequence.AppendInterval(5.0f);
    Tweens::MakeSequence().Append(playing);
    Debug::SetConsoleEnabled(true);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // One line for each refused call. The refusal leaves the length at 1.0 and the separate tween
    // running.
    EXPECT_EQ(capture->Count("Sequence: nothing added"), 2u);
    EXPECT_TRUE(playing.IsActive());
}

}  // namespace
}  // namespace sv
