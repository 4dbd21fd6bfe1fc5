/*
 * Tests the SQLite backend on real files: reopening, separate tables for saves and preferences,
 * moving unusable files aside, and surviving a killed process. The save store and the preferences
 * share one database object by pointer, so a test must drop its holders before it reopens, deletes
 * or inspects the file. The kill tests fork a child that writes save points and signals through a
 * pipe, then reopen its file in the parent. There the records must all belong to one committed
 * save point, and the sqlite3 tool must find the file intact.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/store/IClock.h"
#include "platform/store/SqlitePlayerPrefs.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

class SqliteStoreTest : public testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    std::shared_ptr<SqliteDatabase> Open() { return SqliteDatabase::Open(folder_.path(), clock_); }
    // Has to name the file that Open creates in the folder, since tests plant damaged contents
    // here beforehand.
    std::filesystem::path DatabaseFile() const { return folder_.path() / "save.db"; }

    test::TempFolder folder_;
    FakeClock clock_{1798372800000};  // 2026-12-27 12:00:00 UTC
};

TEST_F(SqliteStoreTest, ValuesAndPreferencesSurviveReopening) {
    {
        // The block ends the life of each holder of the database, so the reads below come from a
        // new opening of the file.
        auto db = Open();
        SqliteSaveStore store(db);
        SqlitePlayerPrefs prefs(db);
        store.Save("loadLevelIndex", 7);
        prefs.SetInt("is_boss_level_active", 1);
        prefs.SetFloat("volume", 0.3f);
        prefs.SetString("INSTALL_ID", "abc");
        prefs.Save();
    }
    auto db = Open();
    SqliteSaveStore store(db);
    SqlitePlayerPrefs prefs(db);
    EXPECT_EQ(store.Load("loadLevelIndex", 0), 7);
    EXPECT_EQ(prefs.GetInt("is_boss_level_active"), 1);
    // The comparison is exact, so the float has to return unrounded.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.3f);
    EXPECT_EQ(prefs.GetString("INSTALL_ID"), "abc");
}

TEST_F(SqliteStoreTest, PreferencesKeepTheirKindAndTheirOwnTable) {
    auto db = Open();
    SqliteSaveStore store(db);
    SqlitePlayerPrefs prefs(db);

    prefs.SetInt("count", 5);
    prefs.SetString("name", "x");
    EXPECT_EQ(prefs.GetFloat("count", -1.0f), -1.0f);  // written as an int
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(prefs.HasKey("count"));
    prefs.DeleteKey("count");
    EXPECT_FALSE(prefs.HasKey("count"));

    // Both sides use the key "name", so wiping one shows that the other's table is left alone.
    store.Save("name", 1);
    store.DeleteAll();
    EXPECT_EQ(prefs.GetString("name"), "x");
    store.Save("name", 2);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
    EXPECT_EQ(store.Load("name", 0), 2);
}

TEST_F(SqliteStoreTest, DamagedDatabaseFileIsMovedAsideAndANewOneStarted) {
    const std::string garbage(8192, 'x');
    // The temporary stream is flushed and closed at the end of this statement, before the database
    // is opened.
    std::ofstream(DatabaseFile(), std::ios::binary) << garbage;

    LogCapture capture;
    auto db = Open();
    // An assertion, because the lines below read the optional's value.
    ASSERT_TRUE(db->movedAside().has_value());
    const std::filesystem::path aside = *db->movedAside();
    // The stamp is the fake clock's time in UTC, which is why the whole name can be known in
    // advance.
    EXPECT_EQ(aside.filename(), "save.db.damaged-20261227-120000");
    std::stringstream kept;
    kept << std::ifstream(aside, std::ios::binary).rdbuf();
    EXPECT_EQ(kept.str(), garbage);
    EXPECT_TRUE(capture->Contains(LogType::Error, "is not a usable database"));

    {
        SqliteSaveStore store(db);
        EXPECT_TRUE(store.Save("a", 1));
        EXPECT_EQ(store.Load("a", 0), 1);
    }
    // The store went with its block, so this drops the test's last hold on the file before it is
    // removed.
    db.reset();

    // A second damaged file in the same second gets a name of its own.
    std::filesystem::remove(DatabaseFile());
    std::ofstream(DatabaseFile(), std::ios::binary) << garbage;
    // The fake clock has not moved, so the stamp is the same and "-1" is added to keep the first
    // copy.
    const auto again = Open();
    ASSERT_TRUE(again->movedAside().has_value());
    EXPECT_EQ(again->movedAside()->filename(), "save.db.damaged-20261227-120000-1");
}

TEST_F(SqliteStoreTest, DefaultDatabaseIsOneSharedFileInTheDataFolder) {
    // The path has to be set before the first OpenDefault. Its "data" folder does not exist yet
    // and is created on the way.
    Application::SetPersistentDataPath((folder_.path() / "data").string());
    {
        auto first = SqliteDatabase::OpenDefault();
        auto second = SqliteDatabase::OpenDefault();
        // Both calls return the same object, not two connections to one file.
        EXPECT_EQ(first, second);
        EXPECT_EQ(first->path(), folder_.path() / "data" / "save.db");
        SqliteSaveStore(first).Save("a", 1);
        SqlitePlayerPrefs(second).SetInt("a", 2);
    }
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "data" / "save.db"));
    EXPECT_EQ(SqliteSaveStore(SqliteDatabase::OpenDefault()).Load("a", 0), 1);
    // The data path is shared by the whole process, so it is reset before another test can see it.
    Application::Reset();
}

TEST_F(SqliteStoreTest, DatabaseOfAnotherShapeIsMovedAsideToo) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &other), SQLITE_OK);
    // A valid database, but its "save" table has one column named x, so the store cannot use it.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE save (x); INSERT INTO save VALUES (1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The file has to be released by this connection before the store opens and moves it.
    sqlite3_close(other);

    LogCapture capture;
    auto db = Open();
    ASSERT_TRUE(db->movedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*db->movedAside()));
    SqliteSaveStore store(db);
    EXPECT_TRUE(store.Save("a", 1));
    EXPECT_TRUE(capture->Contains(LogType::Error, "is not a usable database"));
}

// The sqlite3 command-line tool's verdict on the file. scripts/setup installs the tool; without
// it the verdict is a failure, never a skipped check.
std::string IntegrityCheck(const std::filesystem::path& file) {
    if (std::system("command -v sqlite3 > /dev/null 2>&1") != 0) {
        return "no verdict: the sqlite3 tool is not installed (scripts/setup installs it)";
    }
    // The quotes keep a path with spaces together as one argument.
    const std::string command = "sqlite3 '" + file.string() + "' 'PRAGMA integrity_check'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return "no verdict: sqlite3 could not be started";
    }
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    // The status is added to the output, so a tool that fails cannot match the expected "ok\n".
    if (const int status = pclose(pipe); status != 0) {
        output += "(sqlite3 exited with status " + std::to_string(status) + ")";
    }
    return output;
}

constexpr int kRecords = 10;

std::string Record(int generation, int index) {
    // Each record carries 20000 copies of one letter, 'a' for index 0 up to 'j' for 9. A save
    // point is thus about 200 kB, enough for a kill to land among the writes.
    return "{\"generation\":" + std::to_string(generation) + ",\"index\":" + std::to_string(index) +
           ",\"payload\":\"" + std::string(20000, static_cast<char>('a' + index)) + "\"}";
}

void WriteSavePoint(SqliteSaveStore& store, int generation) {
    // Opens no transaction itself; the caller must, or the records would be stored one by one.
    for (int i = 0; i < kRecords; ++i) {
        store.SaveText("model_" + std::to_string(i), Record(generation, i));
    }
}

// Runs body in a child process that tells the parent when to kill it, then kills it.
template <class Body>
void RunAndKill(Body body) {
    // The pipe carries a single byte, by which the child says it has reached the state to be
    // tested.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        body(ready[1]);
        // Returning would let the child run on through the test program, and _exit also skips the
        // exit handlers inherited from the parent.
        _exit(0);
    }
    // With the parent's writing end closed, a child that dies early makes the read return 0
    // instead of waiting for ever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    usleep(30000);  // let the child get deep into its writes
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended by itself would have tested nothing, so it must have died from the
    // signal.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(SqliteStoreTest, KilledInTheMiddleOfASavePointKeepsTheLastOneWhole) {
    const std::filesystem::path folder = folder_.path();
    RunAndKill([&](int ready) {
        // Opened inside the child, because an SQLite connection must not be carried across a fork.
        auto db = SqliteDatabase::Open(folder, clock_);
        SqliteSaveStore store(db);
        auto a = store.BeginTransaction();
        WriteSavePoint(store, 1);
        a.Commit();
        auto b = store.BeginTransaction();
        // Generation 2 is written in full but not committed when the signal goes out, so only
        // generation 1 may be found later.
        WriteSavePoint(store, 2);
        (void)!write(ready, "r", 1);
        for (int round = 3;; ++round) {  // never committed
            WriteSavePoint(store, round);
        }
    });

    // Opening the file is where SQLite discards what the killed process had not committed.
    auto db = Open();
    SqliteSaveStore store(db);
    for (int i = 0; i < kRecords; ++i) {
        EXPECT_EQ(store.LoadText("model_" + std::to_string(i)), Record(1, i)) << i;
    }
    // Closes the connection before the outside tool reads the file.
    db.reset();
    EXPECT_EQ(IntegrityCheck(DatabaseFile()), "ok\n");
}

TEST_F(SqliteStoreTest, KilledWhileCommittingSavePointsLeavesOneCompleteSavePoint) {
    const std::filesystem::path folder = folder_.path();
    RunAndKill([&](int ready) {
        auto db = SqliteDatabase::Open(folder, clock_);
        SqliteSaveStore store(db);
        for (int generation = 1;; ++generation) {
            auto batch = store.BeginTransaction();
            WriteSavePoint(store, generation);
            batch.Commit();
            // Signalling after the first commit guarantees a complete save point, while the kill
            // may strike at any stage of a later one.
            if (generation == 1) {
                (void)!write(ready, "r", 1);
            }
        }
    });

    auto db = Open();
    SqliteSaveStore store(db);
    const auto first = store.LoadText("model_0");
    ASSERT_TRUE(first.has_value());
    // The first colon follows "generation", so {"generation":12,"index":0 gives 12: stoi stops at
    // the comma.
    const int generation = std::stoi(first->substr(first->find(':') + 1));
    EXPECT_GE(generation, 1);
    for (int i = 0; i < kRecords; ++i) {
        // The other records must carry model_0's generation; a mix of two would mean a commit was
        // only partly applied.
        EXPECT_EQ(store.LoadText("model_" + std::to_string(i)), Record(generation, i)) << i;
    }
    db.reset();
    EXPECT_EQ(IntegrityCheck(DatabaseFile()), "ok\n");
}

}  // namespace
}  // namespace sv
