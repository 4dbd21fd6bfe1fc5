// The shipped planet files are what their settings generate: scripts/planets reproduces them.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game/worldmap/generator/PlanetGenerationPipeline.h"
#include "game/worldmap/generator/PlanetSettingsFile.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/engine/Debug.h"
#include "platform/store/Pcg32Random.h"
#include "stormvale/SourceDir.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Compares raw bytes, so a change in generation, in the order of random draws or in serialization
// shows up here even when the planet would still load.
TEST(ShippedPlanetSettingsTest, SettingsRegenerateTheShippedFilesByteForByte) {
    Debug::SetConsoleEnabled(false);
    const fs::path assets = fs::path(STORMVALE_SOURCE_DIR) / "assets";
    int planets = 0;
    for (const auto& entry : fs::directory_iterator(assets / "PlanetSettings")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        SwmDebug::ClearAll();
        PlanetSettingsFile settings = PlanetSettingsFile::Load(entry.path().string());
        // A new default stream for each planet keeps the result independent of the directory
        // order, which the standard leaves unspecified.
        Pcg32Random random;
        PlanetGenerationPipeline pipeline(settings.config, random, settings.iterations);
        pipeline.Generate();
        std::ifstream in(assets / "Planets" / (name + ".bytes"), std::ios::binary);
        // If the file cannot be opened this vector is empty, and the comparison below fails under
        // the planet's name.
        const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(SerializedWorldMap::Serialize(pipeline.PlanetFile()), shipped);
        ++planets;
    }
    // An empty settings directory would otherwise pass without comparing anything.
    EXPECT_GE(planets, 3);
    SwmDebug::ClearAll();
    Debug::SetConsoleEnabled(true);
}

TEST(ShippedPlanetSettingsTest, IterationsOutOfRangeAreRefused) {
    const fs::path file = fs::temp_directory_path() / "planet-settings-iterations.json";
    // 4294967299 is 2^32 + 3: cut to 32 bits it would become 3, a usable count, so the range has
    // to be checked before narrowing. 2.5 covers a value that is not whole.
    for (const char* iterations : {"9", "-1", "2.5", "4294967299"}) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(file) << R"({"iterations": )" << iterations << "}";
        EXPECT_THROW((void)PlanetSettingsFile::Load(file.string()), std::runtime_error)
            << iterations;
    }
    std::ofstream(file) << R"({"NoiseSeed": 2.5})";
    const PlanetSettingsFile defaults = PlanetSettingsFile::Load(file.string());
    EXPECT_EQ(defaults.iterations, PlanetSettingsFile::kDefaultIterations);
    EXPECT_FLOAT_EQ(defaults.config.NoiseSeed, 2.5f);
    fs::remove(file);
}

}  // namespace
}  // namespace sv
