#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/gameplay/level/SaveGameCommand.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

class ExitToLobbyTest : public SectionLevel {
protected:
    void SetUp() override {
        SectionLevel::SetUp();
        Debug::SetLogEnabled(true);  // the start scene silenced the ordinary lines
    }
    // The messages logged since the last Clear that are one of `wanted`, in order.
    std::vector<std::string> Lines(const std::vector<std::string>& wanted) const {
        std::vector<std::string> lines;
        for (const LogEntry& entry : log->Entries()) {
            if (std::find(wanted.begin(), wanted.end(), entry.message) != wanted.end()) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }
    static constexpr const char* kDisabling = "<color=orange> Disabling Managers From Context LevelRoot </color>";
};

// Leaving at idle stores the level before the managers stop; leaving mid-fight stores nothing.
TEST_F(ExitToLobbyTest, LeavingAtIdleSavesFirstAndInAFightNothing) {
    for (const GameStatus status : {GameStatus::ON_IDLE, GameStatus::ON_COMBAT}) {
        SCOPED_TRACE(Enum<GameStatus>::ToString(status));
        StartAt(0);
        Debug::SetLogEnabled(true);
        store->DeleteKey(RuntimeLevelDataModel::kLevelData);
        Get<IGameModel>()->Status()->SetValue(status);
        log->Clear();
        Get<UISignals>()->OnExitToLobby.Dispatch();
        Step(3);
        const bool idle = status == GameStatus::ON_IDLE;
        EXPECT_EQ(store->HasKey(RuntimeLevelDataModel::kLevelData), idle);
        const std::vector<std::string> expected =
            idle ? std::vector<std::string>{SaveGameCommand::kDoneText, kDisabling}
                 : std::vector<std::string>{kDisabling};
        EXPECT_EQ(Lines({SaveGameCommand::kDoneText, kDisabling}), expected);
    }
}

TEST_F(ExitToLobbyTest, SwitchingTheContextEndsInAFreshBattleScene) {
    std::vector<std::string> switches;
    Get<LoadingScreenSignals>()->SwitchScene.AddListener(
        [&switches](const std::string& scene) { switches.push_back(scene); });
    Get<LevelSignals>()->SwitchLevelContext.Dispatch();
    EXPECT_TRUE(switches.empty()) << "the managers' frame first";
    Step(3);
    EXPECT_EQ(switches, std::vector<std::string>{"MainScene"});
}

// Once the level is won, neither the next context's way to the lobby (sent while the level
// is still attached) nor a switch runs the level's own exit: no save over the cleared run
// data, no second shutdown.
TEST_F(ExitToLobbyTest, AWonLevelIsLeftOnlyByItsWin) {
    const auto level = Get<LevelSignals>();
    const auto ui = Get<UISignals>();
    LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
    std::vector<std::string> lines{"not done"};
    bool savedProgress = true;
    Get<GameSignals>()->OnContextDone.AddListener([&] {
        log->Clear();
        ui->OnExitToLobby.Dispatch();
        level->SwitchLevelContext.Dispatch();
        lines = Lines({SaveGameCommand::kTryText, kDisabling});
        savedProgress = store->Load(PlayerModel::kCurrentLevelHasSavedProgress, true);
    });
    CompleteSection();
    Step(3);
    EXPECT_EQ(lines, std::vector<std::string>{});
    EXPECT_FALSE(savedProgress);
}

// A store that dies as the won level's progress is written: after the run data was cleared
// and the base reset.
class DyingStore : public SqliteSaveStore {
public:
    using SqliteSaveStore::SqliteSaveStore;
    bool SaveText(std::string_view key, std::string_view text) override {
        if (key == PlayerModel::kLoadLevelIndex && dieOnProgress) {
            ::kill(::getpid(), SIGKILL);
        }
        return SqliteSaveStore::SaveText(key, text);
    }
    bool dieOnProgress = false;
};

// The process is killed inside the win: the device finds the level as it was saved before
// the last flag fell, not an emptied level under the old index.
TEST_F(ExitToLobbyTest, AWinKilledHalfWayLeavesTheLevelAsItWasSaved) {
    const std::filesystem::path device = std::filesystem::path(Application::persistentDataPath()) / "device";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto dying = std::make_shared<DyingStore>(SqliteDatabase::Open(device, *clock));
        deviceStore = dying;
        if (!Restart()) {
            ::_exit(2);
        }
        LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
        Get<LevelSignals>()->SaveLevel.Dispatch();
        dying->dieOnProgress = true;
        CompleteSection();
        Step(3);
        ::_exit(3);  // not reached
    }
    int childStatus = 0;
    ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
    ASSERT_TRUE(WIFSIGNALED(childStatus) && WTERMSIG(childStatus) == SIGKILL)
        << "exit code " << WEXITSTATUS(childStatus);

    SqliteSaveStore reopened(SqliteDatabase::Open(device, *clock));
    EXPECT_EQ(reopened.Load<std::int32_t>(PlayerModel::kLoadLevelIndex, 0), 0);
    EXPECT_TRUE(reopened.Load(PlayerModel::kCurrentLevelHasSavedProgress, false));
    ASSERT_TRUE(reopened.HasKey(RuntimeLevelDataModel::kLevelData));
    EXPECT_EQ(reopened.Load(RuntimeLevelDataModel::kLevelData, RuntimeLevelDataVo{}).currentSectionIndex, 1);
}

}  // namespace
}  // namespace sv::test
