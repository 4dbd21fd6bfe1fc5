/*
 * Decodes a PNG file into RGB pixels in memory. Read walks the chunks, takes the size and format
 * from IHDR, joins the IDAT data and inflates it with zlib. Unfilter then turns the filtered bytes
 * back into samples in place, and only after that are the rows copied out, without their filter
 * bytes and alpha. Failures are reported through the error text, so callers check that it is empty
 * before they use the pixels.
 */
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reads the 8-bit RGB and RGBA PNG files the window writes, so tests can look at its pixels.
namespace sv::test {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 3>> pixels;  // rows top to bottom
    std::string error;

    // Pixels lie row by row: at width 4, x 1 in row 2 is index 9. The caller keeps both
    // coordinates inside the image.
    const std::array<std::uint8_t, 3>& At(int x, int row) const {
        return pixels[static_cast<std::size_t>(row) * width + x];
    }

    static PngImage Read(const std::filesystem::path& file) {
        PngImage image;
        std::ifstream in(file, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), {});
        if (data.size() < 8 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
            image.error = "not a PNG file";
            return image;
        }
        // PNG numbers are big-endian: 00 00 02 1C is 540. The cast to unsigned char comes first,
        // since a signed char of 0x80 or more would spread its sign into the higher bytes.
        const auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) << 24 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 3]));
        };
        std::string compressed;
        int channels = 0;
        for (std::size_t at = 8; at + 8 <= data.size();) {
            const std::uint32_t length = u32(at);
            const std::string type = data.substr(at + 4, 4);
            // A chunk is length, type, data and checksum, so it takes 12 bytes besides its data.
            // Checking this first keeps the reads of the data inside the file.
            if (at + 12 + length > data.size()) {
                image.error = "a chunk runs past the end";
                return image;
            }
            if (type == "IHDR") {
                image.width = static_cast<int>(u32(at + 8));
                image.height = static_cast<int>(u32(at + 12));
                const int depth = static_cast<unsigned char>(data[at + 16]);
                const int color = static_cast<unsigned char>(data[at + 17]);
                const int interlace = static_cast<unsigned char>(data[at + 20]);
                // Colour type 6 is RGBA and 2 is RGB; 0 channels marks the types refused below.
                channels = color == 6 ? 4 : color == 2 ? 3 : 0;
                if (depth != 8 || channels == 0 || interlace != 0) {
                    image.error = "only 8-bit RGB or RGBA without interlace is read";
                    return image;
                }
            } else if (type == "IDAT") {
                // The IDAT chunks together form one zlib stream, so they are joined in file order
                // before inflating.
                compressed += data.substr(at + 8, length);
            }
            at += 12 + length;
        }
        const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
        // Each row starts with one filter byte: 540x960 RGB needs (1620 + 1) * 960 = 1556160
        // bytes.
        std::vector<std::uint8_t> raw((stride + 1) * image.height);
        uLongf size = raw.size();
        // Too much data makes uncompress fail, while too little only shows in the size it returns,
        // so both are checked.
        if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                       compressed.size()) != Z_OK ||
            size != raw.size()) {
            image.error = "the pixel data does not inflate to the image's size";
            return image;
        }
        Unfilter(raw, stride, image.height, channels);
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t* row = raw.data() + y * (stride + 1) + 1;
            for (int x = 0; x < image.width; ++x) {
                image.pixels[static_cast<std::size_t>(y) * image.width + x] = {
                    row[x * channels], row[x * channels + 1], row[x * channels + 2]};
            }
        }
        return image;
    }

private:
    // Works top to bottom and left to right, because each byte builds on neighbours that must
    // already be restored.
    static void Unfilter(std::vector<std::uint8_t>& raw, std::size_t stride, int height,
                         int bpp) {
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = raw.data() + y * (stride + 1);
            const std::uint8_t filter = row[0];
            std::uint8_t* cur = row + 1;
            const std::uint8_t* up = y > 0 ? cur - (stride + 1) : nullptr;
            for (std::size_t i = 0; i < stride; ++i) {
                // The left neighbour is the same channel one pixel back, hence bpp bytes.
                // Neighbours outside the image count as 0.
                const int a = i >= static_cast<std::size_t>(bpp) ? cur[i - bpp] : 0;
                const int b = up != nullptr ? up[i] : 0;
                const int c = up != nullptr && i >= static_cast<std::size_t>(bpp) ? up[i - bpp] : 0;
                int add = 0;
                switch (filter) {
                    case 1: add = a; break;
                    case 2: add = b; break;
                    case 3: add = (a + b) / 2; break;
                    case 4: {
                        const int p = a + b - c;
                        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                        // Paeth takes the neighbour nearest to a + b - c, ties going to a, then b.
                        // With a 10, b 20, c 12 the estimate is 18, so b is taken.
                        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                        break;
                    }
                    default: break;
                }
                // The sum wraps at 256, as the format defines it: 250 + 10 gives 4.
                cur[i] = static_cast<std::uint8_t>(cur[i] + add);
            }
        }
    }
};

}  // namespace sv::test
