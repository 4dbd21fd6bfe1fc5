#include "game/worldmap/BrotliStream.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/worldmap/PlanetFileError.h"

namespace sv {
namespace {

struct DecoderDeleter {
    void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

using DecoderPtr = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

constexpr std::size_t kMinChunk = 64 * 1024;

}  // namespace

std::vector<std::uint8_t> BrotliStream::Compress(std::span<const std::uint8_t> input, int quality,
                                                 int windowBits) {
    std::vector<std::uint8_t> output(BrotliEncoderMaxCompressedSize(input.size()));
    std::size_t encodedSize = output.size();
    if (output.empty() ||
        BrotliEncoderCompress(quality, windowBits, BROTLI_MODE_GENERIC, input.size(), input.data(),
                              &encodedSize, output.data()) == BROTLI_FALSE) {
        throw PlanetFileError("Brotli compression failed");
    }
    output.resize(encodedSize);
    return output;
}

std::vector<std::uint8_t> BrotliStream::Decompress(std::span<const std::uint8_t> input,
                                                   std::size_t maxOutputBytes) {
    DecoderPtr decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) {
        throw PlanetFileError("Brotli decoder could not be created");
    }
    // Planet payloads compress about three to one at the writer's quality; start near that
    // and grow geometrically, never past the limit plus one byte (to detect an overrun).
    const std::size_t cap = maxOutputBytes + 1;
    std::vector<std::uint8_t> output(std::min(cap, std::max(kMinChunk, input.size() * 4)));
    std::size_t availableIn = input.size();
    const std::uint8_t* nextIn = input.data();
    std::size_t written = 0;
    for (;;) {
        std::size_t availableOut = output.size() - written;
        std::uint8_t* nextOut = output.data() + written;
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(
            decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
        written = output.size() - availableOut;
        if (written > maxOutputBytes) {
            throw PlanetFileError("Planet data decompresses to more than " +
                                  std::to_string(maxOutputBytes) + " bytes");
        }
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS:
                output.resize(written);
                return output;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
                output.resize(std::min(cap, output.size() * 2));
                break;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                throw PlanetFileError("Planet data is not a complete Brotli stream");
            case BROTLI_DECODER_RESULT_ERROR:
            default:
                throw PlanetFileError(
                    std::string("Planet data is not a valid Brotli stream: ") +
                    BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
        }
    }
}

}  // namespace sv
