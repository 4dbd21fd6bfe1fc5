#pragma once

#include <string>
#include <string_view>

namespace sv {

// The kit's small stored values: each key is the device id followed directly by the key.
// A value found under the bare (legacy) key is moved to the per-device key on first read
// (not for booleans). Writes are not forced to disk.
class DevicePrefs {
public:
    static constexpr const char* unexistingString = "QUOLLBRACKEN12";
    // Where the per-installation device id is kept (bare key: it is the prefix itself).
    static constexpr const char* kDeviceIdKey = "vt_device_id";

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static std::string PerDeviceKey(std::string_view key);

    // The device's id: made once per installation and kept in the preference store.
    static const std::string& DeviceId();
    // Forget the cached prefix (tests; a new preference store).
    static void Reset();
};

}  // namespace sv
