#pragma once

#include <string>

namespace sv {

// Where screen templates live: "Screens/" + key.
inline std::string ScreenTemplatePath(const std::string& key) {
    return "Screens/" + key;
}

// Logged when a screen's template is missing; the key follows.
inline constexpr const char* kPanelNotFound = "LoadFromResources! Panel not found!! ";

}  // namespace sv
