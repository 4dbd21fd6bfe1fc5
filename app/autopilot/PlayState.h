#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace sv {

class IClock;
class ISaveStore;

// What a run leaves behind, as JSON: the frames played, where the wall clock the game reads
// stands ("clock", milliseconds since 1970, when there is one: the next run starts its clock
// there, so time never goes back) and every record of the save store by key (a record that is
// JSON as its value, any other as its text).
nlohmann::json PlayState(const ISaveStore& store, const IClock* clock = nullptr);

// Writes the play state to `path`; false, with the reason in `error`, when it cannot.
bool WritePlayState(const std::filesystem::path& path, const ISaveStore& store, const IClock* clock,
                    std::string& error);

}  // namespace sv
