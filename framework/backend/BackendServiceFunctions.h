#pragma once

#include <array>
#include <string_view>

namespace sv {

// Backend command names: group "_" function.
struct BackendServiceFunctions {
    static constexpr std::string_view Login = "amazon-auth_login";
    static constexpr std::array<std::string_view, 1> All{Login};
};

// Processor groups (the part of a command before the first "_").
struct ResProcessorGroups {
    static constexpr std::string_view Auth = "amazon-auth";
};

// The parts of a command name: the group before the first "_", the function between the first
// and the second "_" (to the end when there is no second one). Empty when missing.
struct BackendCommand {
    static std::string_view Group(std::string_view command) {
        const auto at = command.find('_');
        return at == std::string_view::npos ? std::string_view{} : command.substr(0, at);
    }
    static std::string_view Function(std::string_view command) {
        const auto at = command.find('_');
        if (at == std::string_view::npos) {
            return {};
        }
        const auto rest = command.substr(at + 1);
        return rest.substr(0, rest.find('_'));
    }
};

}  // namespace sv
