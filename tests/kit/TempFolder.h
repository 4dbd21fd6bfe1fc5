/*
 * Gives a test a scratch directory that lives exactly as long as the object, with a way to place
 * input files in it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace sv::testing {

// A fresh folder under the system's temporary folder, removed with the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("stormvale-kit-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With the error_code overload, a failed delete does not throw out of the destructor,
        // which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        // relative may include subfolders, and opening the stream would not create them.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace sv::testing
