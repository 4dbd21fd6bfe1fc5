#pragma once

#include <stdexcept>
#include <string>

namespace sv {

// A planet file that cannot be read or a record that cannot be written or converted. The
// message is the text shown to the author or logged by the lobby.
class PlanetFileError : public std::runtime_error {
public:
    explicit PlanetFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sv
