#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sv {

// One Brotli stream (RFC 7932) in memory, compressed or decompressed in one call.
class BrotliStream {
public:
    static constexpr int kDefaultQuality = 0;
    static constexpr int kDefaultWindowBits = 22;

    // Throws PlanetFileError when the encoder refuses the parameters.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> input,
                                              int quality = kDefaultQuality,
                                              int windowBits = kDefaultWindowBits);

    // Decodes the stream at the front of `input`; bytes after its end are ignored. Throws
    // PlanetFileError for data that is not a complete stream, or whose output would exceed
    // `maxOutputBytes` (a small file must not be able to claim unbounded memory).
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> input,
                                                std::size_t maxOutputBytes);
};

}  // namespace sv
