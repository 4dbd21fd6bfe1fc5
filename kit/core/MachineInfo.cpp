/*
 * Gathers raw system text from uname and two /proc tables, then parses it into the device
 * description the kit reports. Read touches the machine and Describe works on the strings alone,
 * so any sample text can be fed to it. TableValue finds a line by key, and LeadingNumber strips
 * the unit from what it returns. A fact that is absent or unreadable leaves the fallback's field
 * as it was.
 */
#include "kit/core/MachineInfo.h"

#include <sys/utsname.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sv {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Streams the whole text without asking for its size, because /proc files report a length of zero.
// A file that cannot be opened gives an empty string, which later reads as a table without keys.
std::string ReadText(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The leading number of a table value ("2445.404", "24678068 kB"); false when there is none.
bool LeadingNumber(std::string_view text, double& number) {
    // Parsing stops at the first character that cannot belong to the number, so "24678068 kB"
    // gives 24678068. Leading blanks are not skipped, so the text must come trimmed, as TableValue
    // returns it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end != text.data();
}

std::string JoinedWords(std::initializer_list<std::string_view> words) {
    std::string out;
    for (const std::string_view word : words) {
        if (!word.empty()) {
            // The space goes in only before a later word, so an empty middle word leaves no double
            // space: "Linux", "", "x86_64" gives "Linux x86_64".
            out += (out.empty() ? "" : " ") + std::string(word);
        }
    }
    return out;
}

}  // namespace

MachineFacts MachineInfo::Read() {
    MachineFacts facts;
    utsname names{};
    if (::uname(&names) == 0) {
        facts.systemName = names.sysname;
        facts.release = names.release;
        facts.machine = names.machine;
    }
    facts.cpuinfo = ReadText("/proc/cpuinfo");
    facts.meminfo = ReadText("/proc/meminfo");
    return facts;
}

std::string MachineInfo::TableValue(std::string_view table, std::string_view key) {
    while (!table.empty()) {
        const auto end = table.find('\n');
        const std::string_view line = table.substr(0, end);
        // A last line without a newline leaves an empty table, which ends the loop after that line
        // is checked.
        table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
        const auto colon = line.find(':');
        // The whole trimmed key must match, so "model" does not find "model name". Only the first
        // colon splits the line, so a value may hold colons itself.
        if (colon != std::string_view::npos && Trimmed(line.substr(0, colon)) == key) {
            return std::string(Trimmed(line.substr(colon + 1)));
        }
    }
    return {};
}

KitDeviceInfo MachineInfo::Describe(const MachineFacts& facts, KitDeviceInfo fallback) {
    KitDeviceInfo device = std::move(fallback);
    // Boards name themselves in "Model"; a PC is best known by its processor.
    for (const char* key : {"Model", "model name"}) {
        if (std::string model = TableValue(facts.cpuinfo, key); !model.empty()) {
            device.deviceModel = std::move(model);
            break;
        }
    }
    if (!facts.systemName.empty()) {
        device.operatingSystem = JoinedWords({facts.systemName, facts.release, facts.machine});
    }
    // The renderer shares the machine's memory: no dedicated figure is reported.
    if (double kilobytes = 0; LeadingNumber(TableValue(facts.meminfo, "MemTotal"), kilobytes)) {
        // The table counts in kilobytes and the fraction is dropped: 24678068 / 1024 = 24099.67
        // becomes 24099.
        device.graphicsMemory = static_cast<int>(kilobytes / 1024.0);
    }
    if (double megahertz = 0; LeadingNumber(TableValue(facts.cpuinfo, "cpu MHz"), megahertz)) {
        // Rounded to the nearest whole number, so 2445.404 becomes 2445 and 2445.6 would become
        // 2446.
        device.cpuFrequency = static_cast<int>(std::lround(megahertz));
    }
    return device;
}

}  // namespace sv
