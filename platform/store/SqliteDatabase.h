#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sv {

class IClock;

// The one database file of the device ("save.db"): the save store and the device preferences
// live in separate tables of it. Opened in WAL mode, so a write interrupted by a crash leaves
// the last committed state. A file that is not a usable database is moved aside under a
// timestamped name (never deleted) and a new one is started.
class SqliteDatabase {
public:
    static constexpr std::string_view kFileName = "save.db";

    // Opens (or creates) folder/save.db; throws StoreError when the folder cannot be used.
    static std::shared_ptr<SqliteDatabase> Open(const std::filesystem::path& folder,
                                                const IClock& clock);
    // The database under Application::persistentDataPath(), shared by everyone who asks
    // while it is open (the save store and the device preferences use one connection).
    static std::shared_ptr<SqliteDatabase> OpenDefault();

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file was moved when this open had to start afresh.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // A prepared statement, reset on release. Callers hold the lock while using one.
    class Statement {
    public:
        Statement(SqliteDatabase& db, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, std::string_view text);
        Statement& Bind(int index, std::int64_t number);
        Statement& Bind(int index, double number);
        // One step: true while a row is ready, false when done; throws on an error.
        bool Step();
        void Reset();
        sqlite3_stmt* handle() const { return statement_; }

    private:
        SqliteDatabase& db_;
        sqlite3_stmt* statement_ = nullptr;
    };

    // Runs statements without results; throws StoreError on failure.
    void Execute(std::string_view sql);
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }
    std::string LastError() const;
    sqlite3* handle() const { return db_; }

    // Savepoints, shared by the save store's batches.
    void BeginSavepoint();
    void ReleaseSavepoint();
    void RollbackSavepoint();

private:
    SqliteDatabase(std::filesystem::path path, sqlite3* db);
    static sqlite3* OpenAndCheck(const std::filesystem::path& path, std::string& error);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace sv
