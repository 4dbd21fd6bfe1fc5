/*
 * Opens the SQLite save database, checks it, and wraps statements and savepoints around its
 * connection. Open creates the folder and has OpenAndCheck set up and test the file; if that fails
 * and the file exists, it is moved aside and a new one is tried once. OpenDefault shares one such
 * database among callers. After opening, a failed prepare, step or direct execution throws a
 * StoreError with the path and SQLite's message.
 */
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/store/IClock.h"
#include "platform/store/StoreError.h"

namespace sv {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
    "WITHOUT ROWID;"
    // No declared type: each preference keeps the kind (integer, real, text) it was set as.
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// UTC, so the name does not depend on the device's time zone: 0 seconds gives 19700101-000000.
std::string Timestamp(std::int64_t utcSeconds) {
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Finds a name not yet taken, so that an earlier damaged file is not overwritten. With stamp S it
// tries ".damaged-S", then ".damaged-S-1", ".damaged-S-2" and so on.
std::filesystem::path FreeAsideName(const std::filesystem::path& path, const std::string& stamp) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + stamp;
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += ".damaged-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

// Moves the database and its journal files aside together; the journals belong to it.
std::filesystem::path MoveAside(const std::filesystem::path& path, const IClock& clock) {
    const std::filesystem::path aside = FreeAsideName(path, Timestamp(clock.UtcNowSeconds()));
    // Throws on failure, before any journal file has been touched; Open turns that into a
    // StoreError.
    std::filesystem::rename(path, aside);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path journal = path;
        journal += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(journal, ignored)) {
            // The suffix goes after the new name, since SQLite looks for a database's journals
            // under its full file name plus "-wal" or "-shm".
            std::filesystem::path journalAside = aside;
            journalAside += suffix;
            std::filesystem::rename(journal, journalAside, ignored);
        }
    }
    return aside;
}

// Runs a statement and returns the first column of its first row, with a NULL column as empty
// text. A row sets rc to SQLITE_OK; a statement without rows leaves SQLITE_DONE there, which the
// callers treat as a failure. The text is copied before finalize, which frees SQLite's own buffer.
std::string SingleText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string text;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            text = value ? reinterpret_cast<const char*>(value) : "";
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return text;
}

}  // namespace

// Returns an open connection that the caller owns, or null with the reason in `error`. The order
// matters: the journal mode and integrity are settled before the tables are created and probed.
sqlite3* SqliteDatabase::OpenAndCheck(const std::filesystem::path& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // `why` is a string of its own, because the message from sqlite3_errmsg belongs to the
    // connection closed here. SQLite needs that close even after a failed open.
    const auto fail = [&](const std::string& why) -> sqlite3* {
        error = why;
        sqlite3_close(db);
        return nullptr;
    };
    if (rc != SQLITE_OK) {
        return fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    // Set first, so that the statements below wait up to two seconds for another connection's lock
    // before giving up.
    sqlite3_busy_timeout(db, 2000);
    const std::string mode = SingleText(db, "PRAGMA journal_mode=WAL", rc);
    if (rc != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    if (mode != "wal") {
        return fail("journal mode is " + mode);
    }
    // A committed write survives the process being killed; only power loss may cost the last
    // commits, never the file's consistency.
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // one goes into the error.
    const std::string check = SingleText(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    if (check != "ok") {
        return fail("integrity check: " + check);
    }
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    // A database of some other shape (tables of the same names, other columns) is not ours.
    for (const char* probe :
         {"SELECT key, value FROM save LIMIT 0", "SELECT key, value FROM prefs LIMIT 0"}) {
        // LIMIT 0 reads no rows: preparing the query is enough to fail on a missing column. The
        // schema step cannot notice this, as IF NOT EXISTS leaves an existing table alone.
        if (sqlite3_exec(db, probe, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return fail(sqlite3_errmsg(db));
        }
    }
    return db;
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& folder,
                                                     const IClock& clock) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw StoreError("cannot create the save folder " + folder.string() + ": " + ec.message());
    }
    const std::filesystem::path path = folder / kFileName;
    std::string error;
    sqlite3* db = OpenAndCheck(path, error);
    std::optional<std::filesystem::path> movedAside;
    // Without a file there is nothing to move, and the first error goes straight to the throw
    // below. After a move the second attempt starts from an empty path, and its error replaces the
    // first.
    if (!db && std::filesystem::exists(path)) {
        try {
            movedAside = MoveAside(path, clock);
        } catch (const std::filesystem::filesystem_error& e) {
            throw StoreError("cannot open the save database " + path.string() + " (" + error +
                             ") nor move it aside: " + e.what());
        }
        Debug::LogError("Save store: " + path.string() + " is not a usable database (" + error +
                        "); moved it to " + movedAside->string() + " and started a new one");
        db = OpenAndCheck(path, error);
    }
    if (!db) {
        throw StoreError("cannot open the save database " + path.string() + ": " + error);
    }
    std::shared_ptr<SqliteDatabase> database(new SqliteDatabase(path, db));
    // Remembers where the old file went; it stays empty when the first attempt succeeded.
    database->movedAside_ = std::move(movedAside);
    return database;
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::OpenDefault() {
    // One connection per process: a second one would wait on the first one's batches.
    static std::mutex mutex;
    // A weak pointer lets the connection close when its last user lets go; the next call then
    // opens it again.
    static std::weak_ptr<SqliteDatabase> shared;
    static const SystemClock clock;
    // Held through the check and the opening, so two threads cannot both open a connection here.
    const std::lock_guard lock(mutex);
    auto database = shared.lock();
    const std::filesystem::path folder = Application::persistentDataPath();
    // If the data folder has changed, a new database is opened there, while holders of the old one
    // keep it alive.
    if (!database || database->path() != folder / kFileName) {
        database = Open(folder, clock);
        shared = database;
    }
    return database;
}

SqliteDatabase::SqliteDatabase(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {}

SqliteDatabase::~SqliteDatabase() {
    // Unlike sqlite3_close, this accepts statements that are not finalized yet and frees the
    // connection once the last of them is.
    sqlite3_close_v2(db_);
}

void SqliteDatabase::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StoreError(LastError());
    }
}

std::string SqliteDatabase::LastError() const {
    return path_.string() + ": " + sqlite3_errmsg(db_);
}

// Savepoints may share a name: RELEASE and ROLLBACK TO act on the newest one, so nested batches
// end from the inside out. Releasing an outermost savepoint that began the transaction commits it.
void SqliteDatabase::BeginSavepoint() {
    Execute("SAVEPOINT sv_batch");
}

void SqliteDatabase::ReleaseSavepoint() {
    Execute("RELEASE sv_batch");
}

void SqliteDatabase::RollbackSavepoint() {
    // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE takes it off the
    // stack, so that the next call reaches the enclosing batch.
    Execute("ROLLBACK TO sv_batch; RELEASE sv_batch");
}

SqliteDatabase::Statement::Statement(SqliteDatabase& db, std::string_view sql) : db_(db) {
    // The length is passed, so `sql` needs no terminating zero. The flag tells SQLite that the
    // statement will be kept and run many times. On an error SQLite sets statement_ to null, so
    // the throw leaves nothing to finalize.
    if (sqlite3_prepare_v3(db.db_, sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK) {
        throw StoreError(db.LastError());
    }
}

SqliteDatabase::Statement::~Statement() {
    sqlite3_finalize(statement_);
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::string_view text) {
    // Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so the
    // caller's buffer may go away before Step.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::int64_t number) {
    sqlite3_bind_int64(statement_, index, number);
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, double number) {
    sqlite3_bind_double(statement_, index, number);
    return *this;
}

// True means a row is ready to read, false that the statement has finished. Finishing does not
// reset it: call Reset before binding new values for another run.
bool SqliteDatabase::Statement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The message is taken before Reset, whose SQLite calls can change the connection's last
    // error. The reset leaves the statement ready for another use after the throw.
    std::string error = db_.LastError();
    Reset();
    throw StoreError(error);
}

// sqlite3_reset alone keeps the bound values; clearing them turns every parameter to NULL, so each
// run has to bind its own again.
void SqliteDatabase::Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace sv
