#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace sv {

class ISaveStore;

// What a run leaves behind, as JSON: the frames played and every record of the save store
// by key (a record that is JSON as its value, any other as its text).
nlohmann::json PlayState(const ISaveStore& store);

// Writes the play state to `path`; false, with the reason in `error`, when it cannot.
bool WritePlayState(const std::filesystem::path& path, const ISaveStore& store, std::string& error);

}  // namespace sv
