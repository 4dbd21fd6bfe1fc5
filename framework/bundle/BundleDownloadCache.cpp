/*
 * Keeps downloaded bundles on disk, one folder per name holding a data file and a check file.
 * Store writes both and then removes whatever else the folder holds; Find returns the data only
 * when the check file confirms the source path, size and hash. File problems are mostly reported
 * as a miss or as false, so a caller can fall back to downloading. With an empty folder setting,
 * lookups miss and nothing is stored.
 */
#include "framework/bundle/BundleDownloadCache.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/Debug.h"

namespace sv {

namespace fs = std::filesystem;

namespace {

// FNV-1a: enough to tell a damaged file from a whole one.
std::string HashText(const std::string& data) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : data) {
        // Unsigned overflow wraps modulo 2^64, which the hash relies on.
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    // Sixteen hex digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool IsPlainByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_' || c == '.';
}

// A bundle name or version as one file name: letters, digits, "-", "_" and "." stay, every
// other byte is written as %XX, and so are "." and "..", so a name never leaves its folder.
std::string FileName(const std::string& text) {
    // Dots are escaped only when the text has nothing else: ".." becomes "%2E%2E", while "1.2"
    // stays as it is.
    const bool onlyDots = text.find_first_not_of('.') == std::string::npos;
    std::string out;
    for (const unsigned char c : text) {
        // A percent sign is not plain either and becomes "%25", so two different names cannot end
        // up as the same file name; "a/b" becomes "a%2Fb".
        if (IsPlainByte(c) && !(onlyDots && c == '.')) {
            out.push_back(static_cast<char>(c));
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    // A lone "%" stands for the empty text; it cannot clash, since an escaped byte has two hex
    // digits after the sign.
    return out.empty() ? "%" : out;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written aside and renamed over the target: readers see the old file or the new one.
bool WriteAtomically(const fs::path& path, const std::string& data) {
    fs::path temporary = path;
    // Sits in the same folder as the target, so the rename stays within one file system.
    temporary += ".tmp";
    std::error_code error;
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

// What is kept beside a bundle's data to tell whether it is the bundle, and whole.
struct Check {
    std::string path;
    std::uint64_t size = 0;
    std::string hash;
};

std::string CheckText(const std::string& path, const std::string& data) {
    return nlohmann::json{{"path", path}, {"size", data.size()}, {"hash", HashText(data)}}.dump();
}

// Text that does not parse, or lacks a field or has one of the wrong type, gives nullopt, which
// Find treats as damage.
std::optional<Check> ReadCheck(const std::string& text) {
    try {
        const nlohmann::json check = nlohmann::json::parse(text);
        return Check{check.at("path").get<std::string>(), check.at("size").get<std::uint64_t>(),
                     check.at("hash").get<std::string>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

struct EntryFiles {
    fs::path data;
    fs::path check;
};

EntryFiles FilesOf(const fs::path& entryFolder, const BundleVersion& version) {
    const std::string stem = FileName(version.ToString());
    return {entryFolder / (stem + ".bundle"), entryFolder / (stem + ".check")};
}

}  // namespace

fs::path BundleDownloadCache::EntryFolder(const std::string& name) const {
    return folder_ / FileName(name);
}

// Creates the folder when needed, then asks for write and search permission, since adding files to
// a directory takes both.
bool BundleDownloadCache::ready() const {
    if (folder_.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    return fs::is_directory(folder_, error) && ::access(folder_.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> BundleDownloadCache::Find(const std::string& name,
                                                     const std::string& path,
                                                     const BundleVersion& version) const {
    if (folder_.empty()) {
        return std::nullopt;
    }
    const EntryFiles files = FilesOf(EntryFolder(name), version);
    const std::optional<std::string> checkText = ReadFile(files.check);
    // Without a check file the entry counts as absent: a plain miss, with no warning and nothing
    // deleted.
    if (!checkText) {
        return std::nullopt;
    }
    const std::optional<Check> check = ReadCheck(*checkText);
    if (check && check->path != path) {
        return std::nullopt;  // the same name fetched from elsewhere: not this bundle
    }
    std::optional<std::string> data = ReadFile(files.data);
    // The size is compared first, so a truncated file is turned down without hashing it. An
    // unreadable check or missing data also falls through to the removal below.
    if (check && data && check->size == data->size() && check->hash == HashText(*data)) {
        return data;
    }
    Debug::LogWarning("Bundle cache entry of " + name + " is damaged; fetching it again");
    std::error_code error;
    fs::remove(files.data, error);
    fs::remove(files.check, error);
    return std::nullopt;
}

bool BundleDownloadCache::Store(const std::string& name, const std::string& path,
                                const BundleVersion& version, const std::string& data) const {
    if (!ready()) {
        return false;
    }
    const fs::path entryFolder = EntryFolder(name);
    std::error_code error;
    fs::create_directories(entryFolder, error);
    const EntryFiles files = FilesOf(entryFolder, version);
    // The check file goes last, as it vouches for the data. If writing stops in between, a new
    // entry has no check and misses, and an old check does not match changed data.
    if (!WriteAtomically(files.data, data) ||
        !WriteAtomically(files.check, CheckText(path, data))) {
        Debug::LogWarning("Bundle cache cannot keep " + name + " in " + entryFolder.string());
        return false;
    }
    // One version per name: the others go.
    std::vector<fs::path> others;
    // Paths are collected first because deleting while iterating leaves it unspecified what the
    // iterator still visits. A leftover ".tmp" file is swept up too.
    for (const auto& entry : fs::directory_iterator(entryFolder, error)) {
        if (entry.path() != files.data && entry.path() != files.check) {
            others.push_back(entry.path());
        }
    }
    for (const fs::path& other : others) {
        fs::remove(other, error);
    }
    return true;
}

void BundleDownloadCache::Clear() const {
    if (folder_.empty()) {
        return;
    }
    std::error_code error;
    fs::remove_all(folder_, error);
}

std::size_t BundleDownloadCache::size() const {
    std::size_t count = 0;
    std::error_code error;
    // Counts name folders, not files; a folder that cannot be opened yields an end iterator and so
    // 0.
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        count += entry.is_directory(error) ? 1 : 0;
    }
    return count;
}

}  // namespace sv
