#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sv {

// A stand-in's record of a run: one compact JSON line per event, stamped with the frame,
// appended to a file of the persistent data folder.
class RunRecord {
public:
    // Where the named record lives.
    static std::string PathOf(const char* fileName);
    // Adds "frame" to the line and appends it; a failed write is logged with the file's name.
    static void Append(const char* fileName, nlohmann::json line);
};

}  // namespace sv
