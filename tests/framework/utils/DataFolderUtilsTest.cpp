/*
 * Saves records and names screen captures under a temporary data folder, checking the files, the
 * values read back and the log. The fixture resets the engine and points the persistent path into
 * that folder before each test, then removes both again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/utils/SaveSystem.h"
#include "framework/utils/ScreenCapture.h"
#include "platform/engine/Engine.h"

namespace sv {
namespace {

struct SettingsRecord {
    std::string playerName;
    int level = 0;
    std::vector<float> volumes;

    // The visitor sees each field with its name, so one listing can serve both writing and
    // reading.
    template <class V>
    void Visit(V& v) {
        v("playerName", playerName);
        v("level", level);
        v("volumes", volumes);
    }
};

class DataFolderUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        // Seed and test name keep tests apart, and the removal below clears what an aborted run
        // may have left.
        folder = std::filesystem::temp_directory_path() /
                 ("stormvale-savesystem-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Application::SetPersistentDataPath((folder / "data").string());
    }
    void TearDown() override {
        Application::Reset();
        std::filesystem::remove_all(folder);
        Engine::Reset();
        Debug::SetConsoleEnabled(true);
    }

    std::filesystem::path folder;
};

TEST_F(DataFolderUtilsTest, RoundTripAndMissingNameGivesTheEmptyValue) {
    const SettingsRecord saved{"Rook", 7, {0.5f, 1.0f}};
    ASSERT_TRUE(SaveSystem<SettingsRecord>::Save(saved, "settings"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "settings.mvc"));
    const auto loaded = SaveSystem<SettingsRecord>::Load("settings");
    EXPECT_EQ(loaded.playerName, "Rook");
    EXPECT_EQ(loaded.level, 7);
    EXPECT_EQ(loaded.volumes, saved.volumes);

    LogCapture capture;
    EXPECT_EQ(SaveSystem<SettingsRecord>::Load("never").level, 0);
    EXPECT_TRUE(capture->Contains("SaveFileDidntFound"));
}

TEST_F(DataFolderUtilsTest, DamagedOrForeignFilesReadAsNotFound) {
    ASSERT_TRUE(SaveSystem<SettingsRecord>::Save({"Rook", 7, {}}, "settings"));
    const auto path = folder / "data" / "settings.mvc";
    // Stays valid for the later saves, because each writes the same record.
    const auto size = std::filesystem::file_size(path);
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"truncated", [&] { std::filesystem::resize_file(path, size - 3); }},
        {"foreign", [&] { std::ofstream(path, std::ios::trunc) << "{\"level\": 9}"; }},
        {"empty", [&] { std::ofstream(path, std::ios::trunc); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages the file, so a good one is written first. Level 7 here and 9 in the
        // foreign text make the expected 0 mean that nothing was read from either.
        ASSERT_TRUE(SaveSystem<SettingsRecord>::Save({"Rook", 7, {}}, "settings"));
        c.damage();
        LogCapture capture;
        EXPECT_EQ(SaveSystem<SettingsRecord>::Load("settings").level, 0);
        EXPECT_TRUE(capture->Contains("SaveFileDidntFound"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "settings.mvc.tmp"));
}

TEST_F(DataFolderUtilsTest, CapturesAreNamedByFullTimeAndNeedAWindow) {
    GameObject* object = GameObject::Create("Capture");
    auto* capture = object->AddComponent<ScreenCapture>();
    // 2026-12-27 14:05:09.042 local (UTC+1).
    capture->clock = std::make_shared<FakeClock>(1798380309042, 3600);
    EXPECT_EQ(capture->GetFilename(1080, 1920),
              Application::persistentDataPath() +
                  "/../Screenshots/screen_1080x1920_2026-12-27_15-05-09.042_TR.png");

    LogCapture lines;
    Engine::Step(0.016f);
    // No frame writer is set yet, so this capture can only end in the warning.
    capture->Capture();
    Engine::StepFrames(10);
    EXPECT_TRUE(lines->Contains(LogType::Warning, "nothing to capture"));

    std::vector<std::string> written;
    ScreenCapture::SetFrameWriter([&](const std::string& path, int, int) {
        written.push_back(path);
        return true;
    });
    capture->Capture();
    // At 0.05 s the wait is half over; the ten frames after it carry the capture past the rest.
    Engine::Step(0.05f);
    EXPECT_TRUE(written.empty()) << "the capture waits 0.1 s first";
    Engine::StepFrames(10);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(lines->Contains(LogType::Log, written.front()));
    // The writer is static and refers to the local vector, so it must be cleared before the test
    // returns.
    ScreenCapture::SetFrameWriter(nullptr);
}

}  // namespace
}  // namespace sv
