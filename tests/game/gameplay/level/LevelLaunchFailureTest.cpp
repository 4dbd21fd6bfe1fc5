/*
 * Makes the first level's build throw from a listener on the level's own signals and checks which
 * launch reports the error. The fixture counts matching error lines and matching analytics events.
 * The single test starts a level, lets its build fail, clears the log, switches level and then
 * expects the second launch to log nothing of the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/data/signals/LevelSignals.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {
namespace {

class LevelLaunchFailureTest : public LevelHarness {
protected:
    // Counts lines equal to the whole text, so a message with anything added does not match.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : ErrorLines()) {
            count += line == text ? 1 : 0;
        }
        return count;
    }
    static int TestEvents() {
        int count = 0;
        for (const auto& line : AnalyticsLines()) {
            count += line.dump().find("ErrorEvent Test") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// The level scene loads frames after the launch, so the first level's build breaks long after
// its launch step returned: that launch still hears of it, and the next level starts clean.
TEST_F(LevelLaunchFailureTest, ABuildsFailureIsLoggedByItsOwnLaunchAndNotByTheNext) {
    const std::string failure = "Unhandled error in the level launch: the first build broke";
    int builds = 0;
    std::shared_ptr<LevelSignals> signals;
    ListenerToken token;
    onLevelContext = [&](MVCContext& level) {
        signals = level.injectionBinder()->GetInstance<LevelSignals>();
        // The count rises before the comparison, so build 1 throws while build 2 passes and is
        // still counted.
        token = signals->OnLevelInitilized.AddListener([&builds] {
            if (++builds == 1) {
                throw std::runtime_error("the first build broke");
            }
        });
    };
    ASSERT_TRUE(StartLevel());
    ASSERT_EQ(builds, 1);
    EXPECT_EQ(Logged(failure), 1) << "logged in the visit whose build failed";
    const auto first = Level();

    log->Clear();
    signals->SwitchLevelContext.Dispatch();
    const bool rebuilt = RunUntil([&] { return builds == 2 && Level() != first; }, 20.0f);
    // Removed before the assertion, which may leave the test early, because the listener refers to
    // the local `builds`.
    signals->OnLevelInitilized.RemoveListener(token);
    ASSERT_TRUE(rebuilt);
    Step();
    EXPECT_EQ(Logged(failure), 0) << "nothing carried into the next level";
    EXPECT_EQ(TestEvents(), 1);
}

}  // namespace
}  // namespace sv::test
