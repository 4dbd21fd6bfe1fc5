#pragma once

#include <string>
#include <string_view>

#include "kit/core/KitServices.h"

namespace sv {

// What the kernel tells about the machine the game runs on.
struct MachineFacts {
    std::string systemName;  // uname: "Linux"
    std::string release;     // uname: the kernel release
    std::string machine;     // uname: "x86_64", "aarch64"
    std::string cpuinfo;     // the text of /proc/cpuinfo
    std::string meminfo;     // the text of /proc/meminfo
};

// Turns the kernel's facts into the device the kit reports.
class MachineInfo {
public:
    static MachineFacts Read();
    // Each value the facts give; the fallback's where they give none.
    static KitDeviceInfo Describe(const MachineFacts& facts, KitDeviceInfo fallback = {});
    // The first value of `key` in a "key : value" table such as cpuinfo, trimmed; empty when
    // the key is missing.
    static std::string TableValue(std::string_view table, std::string_view key);
};

}  // namespace sv
