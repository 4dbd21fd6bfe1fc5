// Raw bytes as a planet settings file, taken the way the planet tool takes one: read the
// settings, then generate the planet and take its file. Generation is bounded to a small
// sphere (two subdivisions at most); a refusal is any exception the tool reports as "not
// saved". A crash, a sanitizer report, a hang or runaway memory is a finding.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/worldmap/generator/PlanetGenerationPipeline.h"
#include "game/worldmap/generator/PlanetSettingsFile.h"
#include "platform/store/Pcg32Random.h"

namespace {

constexpr int kMaxFuzzIterations = 2;

// Kept to the very end: the exit handler that removes the file runs after static destructors.
const std::string& SettingsPath() {
    static const std::string* const path = new std::string(
        (std::filesystem::temp_directory_path() /
         ("stormvale-fuzz-planet-settings-" + std::to_string(::getpid()) + ".json"))
            .string());
    return *path;
}

void RemoveSettings() {
    std::error_code ignored;
    std::filesystem::remove(SettingsPath(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sv::fuzz::QuietLogs();
    std::atexit(RemoveSettings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        sv::PlanetSettingsFile settings = sv::PlanetSettingsFile::Load(SettingsPath());
        sv::Pcg32Random random;
        sv::PlanetGenerationPipeline pipeline(settings.config, random,
                                              std::min(settings.iterations, kMaxFuzzIterations));
        pipeline.Generate();
        (void)pipeline.PlanetFile();
    } catch (const std::exception&) {
    }
    return 0;
}
