#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/store/Serializer.h"

namespace sv {

// The checked file form shared by every SaveSystem<T>: a header with a magic word, a version
// and the payload's length, then the payload. Writes go to a temporary file that replaces the
// old one only once it is complete.
class SaveFile {
public:
    static constexpr std::uint32_t kVersion = 1;

    static std::filesystem::path PathOf(std::string_view name);
    // False (logged) when the file cannot be written; the old file is then untouched.
    static bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& payload);
    // The payload, or false for a missing, damaged or foreign file.
    static bool Read(const std::filesystem::path& path, std::vector<std::uint8_t>& payload);
};

// Saves one record (any type with a JSON form: records with Visit, containers, values) to
// "<data folder>/<name>.mvc" and reads it back.
template <class T>
class SaveSystem {
public:
    static bool Save(const T& data, std::string_view filename) {
        return SaveFile::Write(SaveFile::PathOf(filename), Json::to_cbor(Serializer::ToJson(data)));
    }

    // A missing or unreadable file logs "SaveFileDidntFound" and gives T's empty value.
    static T Load(std::string_view filename) {
        const auto path = SaveFile::PathOf(filename);
        std::vector<std::uint8_t> payload;
        if (SaveFile::Read(path, payload)) {
            try {
                return Serializer::FromJson<T>(Json::from_cbor(payload), path.string());
            } catch (const std::exception&) {
                // damaged inside a sound frame: treated as no file
            }
        }
        Debug::Log("SaveFileDidntFound");
        return T{};
    }
};

}  // namespace sv
