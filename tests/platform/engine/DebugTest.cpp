/*
 * Switching the log off must silence ordinary lines and warnings while errors and exceptions still
 * reach the sinks, seen here through a LogCapture and through a crash log file; the fixture
 * restores the static Debug switches after each test, since they outlive it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        Debug::SetLogEnabled(true);
        Debug::SetConsoleEnabled(true);
    }
};

TEST_F(DebugTest, ASilencedLoggerStillWritesErrorsAndExceptions) {
    LogCapture capture;
    Debug::SetLogEnabled(false);
    Debug::Log("ordinary");
    Debug::LogWarning("warned");
    Debug::LogError("broken");
    Debug::LogException(std::runtime_error("thrown"), "Start-up");

    EXPECT_EQ(capture->Lines(), (std::vector<std::string>{"broken", "Start-up: thrown"}));
}

TEST_F(DebugTest, TheCrashLogKeepsOnlyFailures) {
    const test::TempFolder folder;
    // The test never creates "sub", so the read below finds text only if the sink makes the folder
    // itself.
    const auto path = (folder.path() / "sub" / std::string(CrashLogSink::kFileName)).string();
    const auto sink = std::make_shared<CrashLogSink>(path);
    Debug::AddSink(sink);
    Debug::SetLogEnabled(false);
    Debug::Log("ordinary");
    Debug::LogError("first");
    Debug::LogException(std::runtime_error("second"));
    Debug::RemoveSink(sink);

    // The local pointer still holds the sink, so both lines must have reached the file before the
    // sink is destroyed.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "error: first\nexception: second\n");
}

}  // namespace
}  // namespace sv
