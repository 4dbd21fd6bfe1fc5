#pragma once

// What the fuzz targets share: the kind byte that picks a reader, and a scratch copy of the
// shipped assets for readers that take their text from a file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "stormvale/SourceDir.h"

namespace sv::fuzz {

// A reader's complaints about hostile input are expected, and errors reach the console even
// with logging off: neither is a finding, and printing them would slow the run.
inline void QuietLogs() {
    Debug::SetLogEnabled(false);
    Debug::SetConsoleEnabled(false);
}

// An input split into the reader it goes to (its first byte, modulo the reader count) and the
// text that reader gets.
struct KindAndText {
    std::size_t kind = 0;
    std::string_view text;

    static bool Split(const std::uint8_t* data, std::size_t size, std::size_t kinds,
                      KindAndText& out) {
        if (size == 0) {
            return false;
        }
        out.kind = data[0] % kinds;
        out.text = std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
        return true;
    }
};

inline std::filesystem::path ShippedAssets() {
    return STORMVALE_SOURCE_DIR "/assets";
}

// A folder of its own under the temporary folder, holding copies of the named parts of the
// shipped assets; removed when the fuzzer exits normally.
class ScratchAssets {
public:
    explicit ScratchAssets(std::initializer_list<const char*> parts) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stormvale-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        for (const char* part : parts) {
            std::filesystem::copy(ShippedAssets() / part, root_ / part,
                                  std::filesystem::copy_options::recursive);
        }
    }
    ~ScratchAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }

    void Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path root_;
};

}  // namespace sv::fuzz
