/*
 * Keeps int, float and string preferences side by side in one map, one value per key whatever its
 * type. The values last as long as the object, so Save has nothing to do.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/store/IPlayerPrefs.h"

namespace sv {

// Device preferences kept in memory only (tests, and tools that must not touch the disk).
class MemoryPlayerPrefs : public IPlayerPrefs {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    void Save() override {}

private:
    using Value = std::variant<int, float, std::string>;
    // Null for a missing key and for a value of another type; int and float are not converted. The
    // pointer leads into the map, so use it before the entry changes.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace sv
