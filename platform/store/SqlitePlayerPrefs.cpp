/*
 * Keeps typed device preferences as key/value rows in the prefs table. The getters and HasKey go
 * through Select, which hands a found row to a callback; the setters go through Put, which inserts
 * or overwrites. The prepared statements carry their bindings from call to call, so they are used
 * under the database lock. A StoreError in these calls ends in the log: a failed read looks like a
 * missing key, and a failed write is not reported to the caller.
 */
#include "platform/store/SqlitePlayerPrefs.h"

#include <sqlite3.h>

#include "platform/engine/Debug.h"
#include "platform/store/StoreError.h"

namespace sv {

// The statements are declared after database_, so they are prepared once it is set and destroyed
// before it is released. SQLite resolves names while preparing, so the prefs table must already
// exist, with a unique key for ON CONFLICT.
SqlitePlayerPrefs::SqlitePlayerPrefs(std::shared_ptr<SqliteDatabase> database)
    : database_(std::move(database)),
      select_(*database_, "SELECT value FROM prefs WHERE key = ?1"),
      upsert_(*database_,
              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
      delete_(*database_, "DELETE FROM prefs WHERE key = ?1") {}

// The callback runs under the lock and must copy what it needs, since SQLite's column pointers do
// not outlive Reset. Without a row it is not called, so the caller's default stands.
template <class Read>
void SqlitePlayerPrefs::Select(std::string_view key, Read read) const {
    auto lock = database_->Lock();
    try {
        if (select_.Bind(1, key).Step()) {
            read(select_.handle());
        }
        select_.Reset();
    } catch (const StoreError& e) {
        Debug::LogError("Device preferences: cannot read \"" + std::string(key) +
                        "\": " + e.what());
    }
}

template <class T>
void SqlitePlayerPrefs::Put(std::string_view key, T value) {
    auto lock = database_->Lock();
    try {
        upsert_.Bind(1, key).Bind(2, value).Step();
        upsert_.Reset();
    } catch (const StoreError& e) {
        Debug::LogError("Device preferences: cannot write \"" + std::string(key) +
                        "\": " + e.what());
    }
}

// Stored values are not converted between kinds: an integer row read through GetFloat gives the
// default.
template <class T>
T SqlitePlayerPrefs::ReadNumber(std::string_view key, T defaultValue, int storedType) const {
    T value = defaultValue;
    Select(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != storedType) {
            return;  // written as another kind
        }
        value = storedType == SQLITE_INTEGER ? static_cast<T>(sqlite3_column_int64(row, 0))
                                             : static_cast<T>(sqlite3_column_double(row, 0));
    });
    return value;
}

int SqlitePlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    return ReadNumber(key, defaultValue, SQLITE_INTEGER);
}

void SqlitePlayerPrefs::SetInt(std::string_view key, int value) {
    // The cast picks the Bind overload; a plain int would be ambiguous between the 64-bit and
    // double ones.
    Put(key, static_cast<std::int64_t>(value));
}

float SqlitePlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    return ReadNumber(key, defaultValue, SQLITE_FLOAT);
}

void SqlitePlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, static_cast<double>(value));
}

std::string SqlitePlayerPrefs::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    std::string value(defaultValue);
    Select(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
            // Fetching the text before the byte count makes the count its UTF-8 length; assigning
            // by length keeps embedded zero bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        }
    });
    return value;
}

void SqlitePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}

// A row of whatever type counts, so true can go with GetInt returning its default.
bool SqlitePlayerPrefs::HasKey(std::string_view key) const {
    bool found = false;
    Select(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void SqlitePlayerPrefs::DeleteKey(std::string_view key) {
    auto lock = database_->Lock();
    try {
        delete_.Bind(1, key).Step();
        delete_.Reset();
    } catch (const StoreError& e) {
        Debug::LogError("Device preferences: cannot delete \"" + std::string(key) +
                        "\": " + e.what());
    }
}

void SqlitePlayerPrefs::DeleteAll() {
    auto lock = database_->Lock();
    try {
        database_->Execute("DELETE FROM prefs");
    } catch (const StoreError& e) {
        Debug::LogError(std::string("Device preferences: cannot clear: ") + e.what());
    }
}

void SqlitePlayerPrefs::Save() {
    // Every write is already committed; moving the journal into the main file keeps the
    // journal small for the next start.
    auto lock = database_->Lock();
    // Passive mode copies what it can without waiting for readers or writers; the rest stays in
    // the journal.
    sqlite3_wal_checkpoint_v2(database_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
}

}  // namespace sv
