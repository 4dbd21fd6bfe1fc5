#pragma once

#include <memory>

#include "platform/store/IPlayerPrefs.h"
#include "platform/store/SqliteDatabase.h"

namespace sv {

// Device preferences in their own table of the device's database, so clearing the save
// store leaves them alone and the other way round. Every write is committed as it is made.
class SqlitePlayerPrefs : public IPlayerPrefs {
public:
    explicit SqlitePlayerPrefs(std::shared_ptr<SqliteDatabase> database);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    // Runs the select for key and hands the row to read when there is one.
    template <class Read>
    void Select(std::string_view key, Read read) const;
    template <class T>
    void Put(std::string_view key, T value);
    template <class T>
    T ReadNumber(std::string_view key, T defaultValue, int storedType) const;

    std::shared_ptr<SqliteDatabase> database_;
    mutable SqliteDatabase::Statement select_;
    SqliteDatabase::Statement upsert_;
    SqliteDatabase::Statement delete_;
};

}  // namespace sv
