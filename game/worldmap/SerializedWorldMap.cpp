#include "game/worldmap/SerializedWorldMap.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/worldmap/BrotliStream.h"
#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/PlanetPayload.h"
#include "game/worldmap/PlanetRecordValidator.h"

namespace sv {
namespace {

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Raw-bytes resources live under the assets folder as "<path>.bytes".
std::filesystem::path ResourceFile(const std::string& resourcePath) {
    const char* assets = std::getenv("STORMVALE_ASSETS");
    const std::filesystem::path root = assets && *assets
                                           ? std::filesystem::path(assets)
                                           : std::filesystem::path(STORMVALE_SOURCE_DIR) / "assets";
    return root / (resourcePath + ".bytes");
}

}  // namespace

std::optional<SerializedWorldMap> SerializedWorldMap::Deserialize(
    std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> payload = BrotliStream::Decompress(bytes, kMaxPayloadBytes);
    std::optional<SerializedWorldMap> record = PlanetPayload::Decode(payload);
    if (record) {
        PlanetRecordValidator::Validate(*record);
    }
    return record;
}

std::optional<SerializedWorldMap> SerializedWorldMap::LoadFromFile(const std::string& path) {
    const auto bytes = ReadAllBytes(path);
    if (!bytes) {
        throw PlanetFileError("Could not load file " + path);
    }
    return Deserialize(*bytes);
}

std::optional<SerializedWorldMap> SerializedWorldMap::LoadFromResource(const std::string& path) {
    const auto bytes = ReadAllBytes(ResourceFile(path));
    if (!bytes || bytes->empty()) {
        throw PlanetFileError("Could not load resource " + path);
    }
    return Deserialize(*bytes);
}

std::vector<std::uint8_t> SerializedWorldMap::Serialize(
    const std::optional<SerializedWorldMap>& record) {
    return BrotliStream::Compress(PlanetPayload::Encode(record));
}

void SerializedWorldMap::WriteFile(const std::string& path, const SerializedWorldMap& record) {
    const std::vector<std::uint8_t> bytes = Serialize(record);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw PlanetFileError("Could not write file " + path);
    }
}

}  // namespace sv
