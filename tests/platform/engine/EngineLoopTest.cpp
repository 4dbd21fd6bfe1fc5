/*
 * Steps the engine by hand and reads the order of a frame from letters pushed by systems in the
 * player loop. A step of 0.02 s of scaled time brings one FixedStep run, and a time scale of zero
 * brings none while the other phases go on. Systems live in static state, so each test must remove
 * what it adds before the locals its lambdas refer to are gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

TEST(EngineLoop, PhasesRunInFrameOrderAndPhysicsStepsFollowScaledTime) {
    Engine::Reset();
    std::vector<char> trace;
    const auto a = PlayerLoop::AddSystem(FramePhase::Update, 0, "u", [&] { trace.push_back('U'); });
    const auto b =
        PlayerLoop::AddSystem(FramePhase::FixedStep, 0, "f", [&] { trace.push_back('F'); });
    const auto c =
        PlayerLoop::AddSystem(FramePhase::LateUpdate, 0, "l", [&] { trace.push_back('L'); });

    // Two physics steps of 0.02 s fit into 0.04 s, hence two F marks, and both come before Update.
    Engine::Step(0.04f);
    EXPECT_EQ(trace, (std::vector<char>{'F', 'F', 'U', 'L'}));

    trace.clear();
    Time::SetTimeScale(0.0f);
    Engine::Step(0.04f);
    EXPECT_EQ(trace, (std::vector<char>{'U', 'L'}));
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // Unscaled time ignores the zero scale: 0.04 + 0.04 = 0.08.
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.08f);

    PlayerLoop::RemoveSystem(a);
    PlayerLoop::RemoveSystem(b);
    PlayerLoop::RemoveSystem(c);
    Engine::Reset();
}

// Systems added for one test, removed when it ends however it ends.
struct ScopedSystems {
    std::vector<PlayerLoop::SystemId> ids;
    ~ScopedSystems() {
        for (const auto id : ids) {
            PlayerLoop::RemoveSystem(id);
        }
    }
};

// Each phase in turn holds a system that throws ahead of the others: it is logged, and the
// rest of that phase, the later phases and the next frame run as before.
TEST(EngineLoop, AThrowingSystemIsLoggedAndTheFrameGoesOn) {
    const std::vector<std::pair<FramePhase, char>> phases = {
        {FramePhase::FrameStart, 'S'}, {FramePhase::FixedStep, 'F'},  {FramePhase::Update, 'U'},
        {FramePhase::LateUpdate, 'L'}, {FramePhase::EndOfFrame, 'E'}, {FramePhase::Render, 'R'},
    };
    for (const auto& [throwing, letter] : phases) {
        SCOPED_TRACE(letter);
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        LogCapture capture;
        std::string trace;
        // Declared after trace so that it is destroyed first; the mark systems hold a reference to
        // trace and must be gone before it.
        ScopedSystems systems;
        // Order -1 puts the faulty system ahead of the marks, which use 0, so each mark shows that
        // its phase went on after the throw.
        systems.ids.push_back(PlayerLoop::AddSystem(throwing, -1, "faulty",
                                                    [] { throw std::runtime_error("boom"); }));
        for (const auto& [phase, mark] : phases) {
            // The init-capture copies the letter, since before C++20 a lambda cannot capture a
            // structured binding directly.
            systems.ids.push_back(PlayerLoop::AddSystem(
                phase, 0, "mark", [&trace, mark = mark] { trace.push_back(mark); }));
        }
        Engine::Step(0.02f);
        Engine::Step(0.02f);
        EXPECT_EQ(trace, "SFULERSFULER");
        EXPECT_TRUE(capture->Contains(LogType::Exception, "faulty: boom"));
    }
    Debug::SetConsoleEnabled(true);
    Engine::Reset();
}

TEST(EngineLoop, CapturedLogLines) {
    LogCapture capture;
    Debug::LogError("Save Game");
    EXPECT_TRUE(capture->Contains(LogType::Error, "Save Game"));
}

}  // namespace
}  // namespace sv
