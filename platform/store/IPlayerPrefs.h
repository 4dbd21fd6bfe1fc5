#pragma once

#include <string>
#include <string_view>

namespace sv {

// The device's small preference store: int, float and text values by key. A value is read
// back only as the kind it was written with; any other kind gives the default.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Clears every preference; the save store is left alone.
    virtual void DeleteAll() = 0;
    // Makes sure everything written so far is on disk.
    virtual void Save() = 0;
};

}  // namespace sv
