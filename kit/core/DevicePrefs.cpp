/*
 * Stores small values under keys prefixed with a device id that is read or made on first use and
 * then cached. String, int and float reads share ReadMoving, which tells "not stored" from a real
 * value by passing a marker as the default. Booleans bypass it and look only at the prefixed key.
 * All calls work on whichever store KitServices currently holds.
 */
#include "kit/core/DevicePrefs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "kit/core/KitServices.h"
#include "platform/store/Guid.h"

namespace sv {
namespace {

// Empty until DeviceId first runs; from then on the id is not looked up again until Reset.
std::optional<std::string>& Prefix() {
    static std::optional<std::string> prefix;
    return prefix;
}

constexpr float kMissingFloat = -std::numeric_limits<float>::max();

// The tolerance is relative: near -3.4e38 it is about 3.4e32, so a marker that comes back slightly
// rounded still counts as missing, while 0 is far outside it.
bool IsMissingFloat(float value) {
    const float larger = std::max(std::fabs(value), std::fabs(kMissingFloat));
    return std::fabs(value - kMissingFloat) <
           std::max(1e-6f * larger, std::numeric_limits<float>::denorm_min() * 8.0f);
}

// Reads the per-device key, else moves the bare key's value over; `missing` marks nothing.
template <class T, class Read, class Write, class IsMissing>
T ReadMoving(std::string_view key, T defaultValue, T missing, Read read, Write write,
             IsMissing isMissing) {
    // With id "ab" and key "vol", "abvol" is tried first and "vol" second. If both exist, the
    // prefixed value wins and the bare one stays untouched.
    IPlayerPrefs& prefs = KitServices::prefs();
    const std::string deviceKey = DevicePrefs::PerDeviceKey(key);
    T value = read(prefs, deviceKey, missing);
    if (!isMissing(value)) {
        return value;
    }
    value = read(prefs, key, missing);
    if (isMissing(value)) {
        // The default is returned without being stored, so a later call may pass a different one.
        return defaultValue;
    }
    // The new key is written before the old one is deleted, so the value is under at least one key
    // at every step.
    write(prefs, deviceKey, value);
    prefs.DeleteKey(key);
    return value;
}

}  // namespace

// The returned reference points into the cache and ends with Reset.
const std::string& DevicePrefs::DeviceId() {
    auto& prefix = Prefix();
    if (!prefix) {
        IPlayerPrefs& prefs = KitServices::prefs();
        std::string id = prefs.GetString(kDeviceIdKey);
        if (id.empty()) {
            id = Guid::NewCompactGuid(KitServices::random());
            prefs.SetString(kDeviceIdKey, id);
        }
        prefix = std::move(id);
    }
    return *prefix;
}

std::string DevicePrefs::PerDeviceKey(std::string_view key) {
    return DeviceId() + std::string(key);
}

std::string DevicePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // A stored empty string differs from the marker, so it is returned as it is and not replaced
    // by the default.
    return ReadMoving<std::string>(
        key, std::string(defaultValue), unexistingString,
        [](IPlayerPrefs& p, std::string_view k, const std::string& m) { return p.GetString(k, m); },
        [](IPlayerPrefs& p, std::string_view k, const std::string& v) { p.SetString(k, v); },
        [](const std::string& v) { return v == unexistingString; });
}

int DevicePrefs::GetInt(std::string_view key, int defaultValue) {
    // INT_MIN is the marker, so a stored INT_MIN reads as the default.
    return ReadMoving<int>(
        key, defaultValue, INT_MIN,
        [](IPlayerPrefs& p, std::string_view k, int m) { return p.GetInt(k, m); },
        [](IPlayerPrefs& p, std::string_view k, int v) { p.SetInt(k, v); },
        [](int v) { return v == INT_MIN; });
}

float DevicePrefs::GetFloat(std::string_view key, float defaultValue) {
    return ReadMoving<float>(
        key, defaultValue, kMissingFloat,
        [](IPlayerPrefs& p, std::string_view k, float m) { return p.GetFloat(k, m); },
        [](IPlayerPrefs& p, std::string_view k, float v) { p.SetFloat(k, v); }, &IsMissingFloat);
}

bool DevicePrefs::GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 is true; any other number reads as false.
    return KitServices::prefs().GetInt(PerDeviceKey(key), defaultValue ? 1 : 0) == 1;
}

void DevicePrefs::SetString(std::string_view key, std::string_view value) {
    KitServices::prefs().SetString(PerDeviceKey(key), value);
}
void DevicePrefs::SetInt(std::string_view key, int value) {
    KitServices::prefs().SetInt(PerDeviceKey(key), value);
}
void DevicePrefs::SetFloat(std::string_view key, float value) {
    KitServices::prefs().SetFloat(PerDeviceKey(key), value);
}
void DevicePrefs::SetBool(std::string_view key, bool value) {
    KitServices::prefs().SetInt(PerDeviceKey(key), value ? 1 : 0);
}

bool DevicePrefs::HasKey(std::string_view key) {
    IPlayerPrefs& prefs = KitServices::prefs();
    // Checks the bare key too, but moves nothing.
    return prefs.HasKey(PerDeviceKey(key)) || prefs.HasKey(key);
}

void DevicePrefs::Reset() {
    Prefix().reset();
}

}  // namespace sv
