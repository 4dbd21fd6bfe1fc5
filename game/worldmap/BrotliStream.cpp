/*
 * Wraps the Brotli C library in two calls that keep no state between them and report failure as
 * PlanetFileError. Compress works in one step into a buffer sized beforehand, while Decompress
 * collects the output chunk by chunk and checks the limit before it copies each one.
 */
#include "game/worldmap/BrotliStream.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/worldmap/PlanetFileError.h"

namespace sv {
namespace {

// Frees the decoder on every way out of Decompress, the throws included.
struct DecoderDeleter {
    void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

using DecoderPtr = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

}  // namespace

std::vector<std::uint8_t> BrotliStream::Compress(std::span<const std::uint8_t> input, int quality,
                                                 int windowBits) {
    // The library returns 0 when the bound does not fit a size_t; the test for an empty buffer
    // below turns that into an error.
    std::vector<std::uint8_t> output(BrotliEncoderMaxCompressedSize(input.size()));
    // Goes in as the room available and comes back as the bytes written, which the resize then
    // trims to.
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
    // The decoder keeps what it has decoded until it is taken: the output grows by what it
    // hands over, never by a guess that would have to be cleared first.
    std::vector<std::uint8_t> output;
    // Only a starting capacity: 1000 bytes of input reserve 2000, or 1500 if that is the limit.
    // Larger output still grows the vector.
    output.reserve(std::min(maxOutputBytes, 2 * input.size()));
    std::size_t availableIn = input.size();
    const std::uint8_t* nextIn = input.data();
    for (;;) {
        // With no output room and no buffer given, the decoder holds its output inside until it is
        // taken below.
        std::size_t noOutput = 0;
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(
            decoder.get(), &availableIn, &nextIn, &noOutput, nullptr, nullptr);
        while (BrotliDecoderHasMoreOutput(decoder.get()) == BROTLI_TRUE) {
            std::size_t size = 0;  // all it has
            const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &size);
            // The output never exceeds the limit, so the subtraction cannot wrap, while a sum of
            // the two sizes could. With a limit of 100 and 90 held, a chunk of 10 fits and one of
            // 11 throws.
            if (size > maxOutputBytes - output.size()) {
                throw PlanetFileError("Planet data decompresses to more than " +
                                      std::to_string(maxOutputBytes) + " bytes");
            }
            // Copied at once, because the chunk is the decoder's own memory and lasts only until
            // the next decoding call.
            output.insert(output.end(), chunk, chunk + size);
        }
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS:
                return output;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
                // The decoder has moved nextIn and availableIn forward, so the next round resumes
                // where it stopped.
                break;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                // The whole input was offered from the start, so a wish for more means the stream
                // is cut short.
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
