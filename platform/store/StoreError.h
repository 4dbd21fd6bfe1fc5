#pragma once

#include <stdexcept>
#include <string>

namespace sv {

// Stored or authored data that cannot be read as the record asked for. The message names the
// source (file or key) and the field path, e.g. "runtime_hq_model: [2].buildingStatsVo: ...".
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sv
