/*
 * Stores typed preferences in one in-memory map. The getters ask Find for their own type and fall
 * back to the caller's default when the key is absent or holds another type. The setters go
 * through Put, which replaces value and type together.
 */
#include "platform/store/MemoryPlayerPrefs.h"

namespace sv {

int MemoryPlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void MemoryPlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float MemoryPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void MemoryPlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string MemoryPlayerPrefs::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool MemoryPlayerPrefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPlayerPrefs::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

// Overwriting may change the type under a key: after SetInt("a", 1) and SetFloat("a", 2),
// GetInt("a", 7) gives 7. A std::string key is built only for a new entry.
void MemoryPlayerPrefs::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace sv
