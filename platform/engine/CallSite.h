#pragma once

namespace sv {

// The file and line a call is written at, when taken as a defaulted parameter: messages name
// the code that made a registration. (std::source_location in effect, which not every compiler
// the game builds with has.)
struct CallSite {
    CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : file(file), line(line) {}

    const char* file;
    int line;
};

}  // namespace sv
