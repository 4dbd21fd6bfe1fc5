/*
 * Wraps a byte payload in a header for disk and checks that header on the way back. Write builds
 * the whole file in memory, writes it beside the target and then renames it into place. Read loads
 * the whole file and hands out the payload only if every header field agrees. Both sides share the
 * constants and the little-endian helpers, so a change of layout must be made in both.
 */
#include "framework/utils/SaveSystem.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace sv {

namespace {

constexpr std::array<char, 4> kMagic{'S', 'V', 'M', 'V'};
// Magic 4 + version 4 + length 8 = 16 bytes; the version starts at offset 4, the length at 8, the
// payload at 16.
constexpr std::size_t kHeaderSize = kMagic.size() + 4 + 8;

// Lowest byte first whatever the machine's own order: 300 in 4 bytes becomes 2C 01 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t GetLittleEndian(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Widened before the shift: a plain byte would be promoted to int, too narrow for the
        // shifts of up to 56 bits.
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    }
    return value;
}

}  // namespace

std::filesystem::path SaveFile::PathOf(std::string_view name) {
    return std::filesystem::path(Application::persistentDataPath()) / (std::string(name) + ".mvc");
}

bool SaveFile::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> bytes(kMagic.begin(), kMagic.end());
    PutLittleEndian(bytes, kVersion, 4);
    PutLittleEndian(bytes, payload.size(), 8);
    bytes.insert(bytes.end(), payload.begin(), payload.end());

    std::error_code error;
    // The error is not examined here: without the folder the stream below fails to open, and that
    // is logged.
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename. The flush brings out errors of
        // buffered bytes in time for the test.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            Debug::LogError("SaveSystem cannot write " + temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Debug::LogError("SaveSystem cannot replace " + path.string() + ": " + error.message());
        // Runs after the message is logged, because remove overwrites the error.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool SaveFile::Read(const std::filesystem::path& path, std::vector<std::uint8_t>& payload) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The size test must come first: it keeps the later reads inside the buffer and the
    // subtraction from wrapping below zero. A file of 21 bytes must state a length of 5, so both
    // cut-off files and extra trailing bytes are refused. The caller's payload is left as it was.
    if (bytes.size() < kHeaderSize ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0 ||
        GetLittleEndian(bytes.data() + kMagic.size(), 4) != kVersion ||
        GetLittleEndian(bytes.data() + kMagic.size() + 4, 8) != bytes.size() - kHeaderSize) {
        return false;
    }
    payload.assign(bytes.begin() + kHeaderSize, bytes.end());
    return true;
}

}  // namespace sv
