#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// scripts/setup against a package manager of shell stubs: every package is missing, and the
// package lists stay locked by another install for the first `busyTries` tries.
class SetupScript : public ::testing::Test {
protected:
    void SetUp() override {
        Stub("dpkg-query", "exit 1");
        Stub("sudo", "exec \"$@\"");
        Stub("sleep", "exit 0");
        // Logs each call; the lists stay locked for the first $BUSY_TRIES updates.
        Stub("apt-get", R"sh(echo "$*" >> "$APT_LOG"
case " $* " in *" update "*)
  if [ "$(grep -cw update "$APT_LOG")" -le "$BUSY_TRIES" ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)" >&2
    exit 100
  fi;;
esac)sh");
    }

    GameRun Setup(int busyTries, int timeoutSeconds) const {
        return RunGame(folder,
                       "env PATH='" + (folder.path() / "bin").string() + ":'\"$PATH\" " +
                           "BUSY_TRIES=" + std::to_string(busyTries) + " SV_APT_LOCK_TIMEOUT=" +
                           std::to_string(timeoutSeconds) + " APT_LOG='" + Log() + "'",
                       "bash '" SV_SETUP_SCRIPT "'", "");
    }

    std::string Calls() const {
        std::ifstream in(Log());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string Log() const { return (folder.path() / "apt.log").string(); }
    void Stub(const std::string& name, const std::string& body) const {
        folder.Write("bin/" + name, "#!/bin/bash\n" + body + "\n");
        chmod((folder.path() / "bin" / name).c_str(), 0755);
    }

    TempFolder folder;
};

TEST_F(SetupScript, WaitsForABusyPackageManagerThenInstalls) {
    const GameRun run = Setup(2, 600);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("waiting"), std::string::npos) << run.output;
    const std::string calls = Calls();
    EXPECT_EQ(calls.find("-o DPkg::Lock::Timeout=600 update"), 0u) << calls;
    // Three tries of the lists, then the install, which waits for dpkg's own lock.
    std::istringstream lines(calls);
    int updates = 0;
    std::string install;
    for (std::string line; std::getline(lines, line);) {
        updates += (" " + line + " ").find(" update ") != std::string::npos;
        if (line.find(" install ") != std::string::npos) {
            install = line;
        }
    }
    EXPECT_EQ(updates, 3) << calls;
    EXPECT_EQ(install.find("-o DPkg::Lock::Timeout=600 install -y"), 0u) << calls;
    EXPECT_NE(install.find("libcli11-dev"), std::string::npos) << install;
}

TEST_F(SetupScript, GivesUpWithTheLockErrorWhenTheWaitIsOver) {
    const GameRun run = Setup(1000, 0);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Could not get lock"), std::string::npos) << run.output;
    EXPECT_EQ(Calls().find(" install "), std::string::npos) << Calls();
}

}  // namespace
}  // namespace sv::test
