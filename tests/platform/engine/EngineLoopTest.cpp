#include <gtest/gtest.h>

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
    const auto b = PlayerLoop::AddSystem(FramePhase::FixedStep, 0, "f", [&] { trace.push_back('F'); });
    const auto c = PlayerLoop::AddSystem(FramePhase::LateUpdate, 0, "l", [&] { trace.push_back('L'); });

    Engine::Step(0.04f);
    EXPECT_EQ(trace, (std::vector<char>{'F', 'F', 'U', 'L'}));

    trace.clear();
    Time::SetTimeScale(0.0f);
    Engine::Step(0.04f);
    EXPECT_EQ(trace, (std::vector<char>{'U', 'L'}));
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.08f);

    PlayerLoop::RemoveSystem(a);
    PlayerLoop::RemoveSystem(b);
    PlayerLoop::RemoveSystem(c);
    Engine::Reset();
}

TEST(EngineLoop, CapturedLogLines) {
    LogCapture capture;
    Debug::LogError("Save Game");
    EXPECT_TRUE(capture->Contains(LogType::Error, "Save Game"));
}

}  // namespace
}  // namespace sv
