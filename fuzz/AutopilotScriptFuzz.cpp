// Raw bytes as an autopilot script: the parser must give the steps or throw
// AutopilotScriptError naming the line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/autopilot/AutopilotScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)sv::ParseAutopilotScript(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const sv::AutopilotScriptError&) {
    }
    return 0;
}
