#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqlitePlayerPrefs.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {
namespace {

// The device's database in a folder of the test: a level played and saved by one process is
// restored by the next.
class BossRestoreTest : public LevelHarness {
protected:
    void OpenDevice() {
        const auto database = SqliteDatabase::Open(folder(), *clock);
        deviceStore = std::make_shared<SqliteSaveStore>(database);
        devicePrefs = std::make_shared<SqlitePlayerPrefs>(database);
    }
    std::filesystem::path folder() const {
        return std::filesystem::path(Application::persistentDataPath()) / "device";
    }
    // A child process plays the level (a boss level or not), is wounded to 40 and saves as
    // the phone takes the focus away; it exits with 0 when all of it happened.
    void PlayAndSaveWounded(bool bossLevel) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            OpenDevice();
            PlayerPrefHelper::SetIsBossLevelActive(*devicePrefs, bossLevel);
            if (!StartLevel()) {
                ::_exit(2);
            }
            const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
            if (!player || player->unitStatsVo.maxHealth <= 40) {
                ::_exit(3);
            }
            player->unitStatsVo.SetCurrentHealth(40);
            CloseApp();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the playing process died";
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }
};

// The saved health stands on a boss level; anywhere else the player comes back whole.
TEST_F(BossRestoreTest, ARestoredBossLevelKeepsThePlayersWoundsOthersHealHim) {
    for (const bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "boss level" : "campaign level");
        std::filesystem::remove_all(folder());
        PlayAndSaveWounded(boss);
        OpenDevice();
        ASSERT_TRUE(StartLevel());
        EXPECT_TRUE(InitializeLevelCommand::lastOutcome().restored);
        const UnitStatsVo& stats = Get<IRuntimeUnitModel>()->GetPlayer()->unitStatsVo;
        EXPECT_EQ(stats.maxHealth, 1000);
        EXPECT_EQ(stats.currentHealth(), boss ? 40 : 1000);
        CloseApp();
        EXPECT_TRUE(RegisterDataPack().empty());
        deviceStore.reset();
        devicePrefs.reset();
    }
}

}  // namespace
}  // namespace sv::test
