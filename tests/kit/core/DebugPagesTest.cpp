// The debug pages exist only in debug builds.
#ifndef NDEBUG

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "kit/core/Common.h"
#include "kit/core/KitServices.h"
#include "platform/sdk/OptionsConsole.h"
#include "kit/core/SROptionsVantrellCore.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

// Points the application's folders at a temporary directory and its stores at in-memory ones, so
// the delete button acts on test data. The services are process-wide, so they are reset before and
// after each test. TearDown() runs before the members are destroyed, which means the folder still
// exists during the last reset.
class DebugPagesTest : public ::testing::Test {
protected:
    static void ResetAll() {
        Engine::Reset();
        Application::Reset();
        KitServices::Reset();
        VantrellApp::Reset();
        VantrellSettings::Reset();
        OptionsConsole::Reset();
        SROptionsVantrellCore::Reset();
        Common::Reset();
    }
    void SetUp() override {
        // The reset has to come first, as it would otherwise wipe the paths, stores, settings and
        // file names set up below.
        ResetAll();
        Debug::SetConsoleEnabled(false);
        Application::SetPersistentDataPath((data.path() / "data").string());
        Application::SetTemporaryCachePath((data.path() / "cache").string());
        KitServices::SetPrefs(prefs);
        KitServices::SetSaveStore(save);
        VantrellSettings settings;
        settings.buildNumber = 42;
        VantrellSettings::Override(settings);
        // Deletion goes by these registered names and not by folder, which is why notes.txt in the
        // same data folder survives.
        Common::RegisterOwnFile(Common::Folder::PersistentData, "analytics.jsonl");
        Common::RegisterOwnFile(Common::Folder::TemporaryCache, "vt_sf_el11");
    }
    void TearDown() override { ResetAll(); }

    test::TempFolder data;
    // Shared with KitServices, so the tests can look into the very store that the pages work on.
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    std::shared_ptr<MemorySaveStore> save = std::make_shared<MemorySaveStore>();
};

TEST_F(DebugPagesTest, FifthPressDeletesTheGamesOwnDataAndQuits) {
    data.Write("data/analytics.jsonl", "{}\n");
    data.Write("data/notes.txt", "someone else's");
    data.Write("cache/vt_sf_el11", "log");
    prefs->SetInt("x", 1);
    save->SaveText("player", "{}");

    LogCapture capture;
    SROptionsVantrellCore::Init();
    EXPECT_TRUE(capture->Contains(LogType::Warning, "buildNumber:42"));
    // The first four presses only log the build information and delete nothing. Together with the
    // line written by Init() that makes 1 + 4 = 5 entries with buildNumber:42.
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(OptionsConsole::Press("SROptionsVantrellCore", "DeleteSave_x5"));
    }
    EXPECT_EQ(capture->Count("buildNumber:42"), 5u);
    EXPECT_TRUE(prefs->HasKey("x"));
    EXPECT_FALSE(Application::isQuitRequested());

    // The fifth press clears prefs, saves and registered files and then requests the quit. The
    // request does not end the process here, so the results can be checked afterwards.
    OptionsConsole::Press("SROptionsVantrellCore", "DeleteSave_x5");
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_FALSE(prefs->HasKey("x"));
    EXPECT_FALSE(save->HasKey("player"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "data/analytics.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "cache/vt_sf_el11"));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "data/notes.txt"));
    EXPECT_TRUE(capture->Contains(LogType::Warning, "DeleteAllSave"));
    EXPECT_TRUE(capture->Contains("delete:" + (data.path() / "data/analytics.jsonl").string()));

    // Whatever is written until the quit is deleted on the way out as well.
    VantrellApp::InitInstance();
    // Written after the fifth press has already emptied the prefs, so the quit pass alone can
    // remove it.
    prefs->SetInt("late", 1);
    Lifecycle::SendApplicationQuit();
    EXPECT_FALSE(prefs->HasKey("late"));
}

// A second Init() must not add the page again. Press() returns false both for an unknown button on
// a known page and for a known button name on an unknown page.
TEST_F(DebugPagesTest, PagesAreListedOnceAndUnknownButtonsAreRefused) {
    SROptionsVantrellCore::Init();
    SROptionsVantrellCore::Init();
    EXPECT_EQ(OptionsConsole::Pages().size(), 1u);
    EXPECT_FALSE(OptionsConsole::Press("SROptionsVantrellCore", "Nope"));
    EXPECT_FALSE(OptionsConsole::Press("Other", "PrintInfo"));
    const auto actions = OptionsConsole::Pages()[0]->Options();
    EXPECT_EQ(actions[1].category, "Vantrell");
    EXPECT_EQ(actions[0].category, "");
}

}  // namespace
}  // namespace sv

#endif  // NDEBUG
