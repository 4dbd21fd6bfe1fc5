#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sv {

// A record of a run: one compact JSON line per event, appended to a file of the persistent
// data folder. The stand-ins stamp their lines with the frame.
class RunRecord {
public:
    // Where the named record lives.
    static std::string PathOf(const char* fileName);
    // Adds "frame" to the line and appends it; a failed write is logged with the file's name.
    static void Append(const char* fileName, nlohmann::json line);
    // Appends a line already written as compact JSON (escapes keep newlines out of it).
    static void AppendLine(const char* fileName, const std::string& line);
};

}  // namespace sv
