#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "game/data/signals/LevelSignals.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {
namespace {

class DamagedSaveTest : public LevelHarness {
protected:
    std::filesystem::path Device() const {
        return std::filesystem::path(Application::persistentDataPath()) / "device";
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : ErrorLines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// The wallet and the base on the device no longer read: the game plays on with new ones, and
// the save points that follow leave the player's own texts on the device.
TEST_F(DamagedSaveTest, UnreadableRecordsOutliveTheNextSavePoint) {
    deviceStore = std::make_shared<SqliteSaveStore>(SqliteDatabase::Open(Device(), *clock));
    ASSERT_TRUE(StartLevel());
    CloseApp();  // the focus goes: a save point

    std::map<std::string, std::string> damaged;
    for (const std::string key : {"player_currency", "runtime_hq_model"}) {
        const std::optional<std::string> text = deviceStore->LoadText(key);
        ASSERT_TRUE(text && text->size() > 2) << key;
        damaged[key] = text->substr(0, text->size() / 2);  // cut off half-way
        ASSERT_TRUE(deviceStore->SaveText(key, damaged[key]));
    }

    log->Clear();
    ASSERT_TRUE(Restart());
    Get<LevelSignals>()->SaveLevel.Dispatch();
    Step();
    CloseApp();

    SqliteSaveStore reopened(SqliteDatabase::Open(Device(), *clock));
    for (const auto& [key, text] : damaged) {
        EXPECT_EQ(reopened.LoadText(key + ".damaged"), text) << key;
        EXPECT_TRUE(Logged("Save store: cannot read " + key)) << key;
        EXPECT_TRUE(Logged("kept as \"" + key + ".damaged\"")) << key;
        EXPECT_NE(reopened.LoadText(key), text) << key << ": the game saved its new record";
    }
}

}  // namespace
}  // namespace sv::test
