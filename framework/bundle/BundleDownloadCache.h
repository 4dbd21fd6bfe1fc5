#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/bundle/BundleVersion.h"

namespace sv {

// Downloaded bundles kept on disk, one folder per bundle name holding the data of one
// version and, beside it, a check of the address it came from, its size and its hash.
// Files are written aside and renamed, so a crash leaves the old entry or the new one. An
// entry that fails its check on reading is removed and counts as missing, so it is fetched
// again; asking for another version or address is a miss, and storing it replaces the entry.
class BundleDownloadCache {
public:
    BundleDownloadCache() = default;
    explicit BundleDownloadCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Whether the cache folder exists or can be made, and can be written.
    bool ready() const;
    std::optional<std::string> Find(const std::string& name, const std::string& path,
                                    const BundleVersion& version) const;
    // False (the cache is left as it was) when the entry cannot be written.
    bool Store(const std::string& name, const std::string& path, const BundleVersion& version,
               const std::string& data) const;
    void Clear() const;
    // Bundle names with an entry.
    std::size_t size() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path EntryFolder(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace sv
