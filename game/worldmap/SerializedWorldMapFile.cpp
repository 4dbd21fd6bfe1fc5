// Planet files to records and back. Kept apart from the conversions so that a reader links
// the codec alone, without the engine that the meshes and the sphere need.
#include <filesystem>
#include <fstream>

#include "game/worldmap/BrotliStream.h"
#include "game/worldmap/FileBytes.h"
#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/PlanetPayload.h"
#include "game/worldmap/PlanetRecordValidator.h"
#include "game/worldmap/SerializedWorldMap.h"

namespace sv {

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
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        throw PlanetFileError("Could not load file " + path);
    }
    return Deserialize(*bytes);
}

std::vector<std::uint8_t> SerializedWorldMap::Serialize(
    const std::optional<SerializedWorldMap>& record) {
    return BrotliStream::Compress(PlanetPayload::Encode(record));
}

void SerializedWorldMap::WriteFile(const std::string& path, const SerializedWorldMap& record) {
    const std::vector<std::uint8_t> bytes = Serialize(record);
    // Written next to the target and moved over it, so a failed write keeps the old planet.
    const std::filesystem::path temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    if (out) {
        std::filesystem::rename(temporary, path, error);
    }
    if (!out || error) {
        std::filesystem::remove(temporary, error);
        throw PlanetFileError("Could not write file " + path);
    }
}

}  // namespace sv
