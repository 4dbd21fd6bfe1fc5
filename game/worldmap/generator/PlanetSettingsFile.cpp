/*
 * Loads the generator settings and the iteration count from one JSON file, which is read twice:
 * once by the config and once here.
 */
#include "game/worldmap/generator/PlanetSettingsFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sv {

PlanetSettingsFile PlanetSettingsFile::Load(const std::string& path) {
    PlanetSettingsFile settings;
    settings.config = SphericalWorldMapConfig::Load(path);  // reports a broken file itself
    std::ifstream in(path);
    // With exceptions off, a parse failure gives a value that is not an object, so the default
    // iteration count stays, as it does when the key is absent.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object() && json.contains("iterations")) {
        const nlohmann::json& iterations = json["iterations"];
        // Read wide: narrowing first would let 4294967299 pass as 3.
        if (!iterations.is_number_integer() || iterations.get<std::int64_t>() < 0 ||
            iterations.get<std::int64_t>() > kMaxIterations) {
            throw std::runtime_error(path + ": iterations must be a whole number from 0 to " +
                                     std::to_string(kMaxIterations));
        }
        settings.iterations = iterations.get<int>();
    }
    return settings;
}

}  // namespace sv
