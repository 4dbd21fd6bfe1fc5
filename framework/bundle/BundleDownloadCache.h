#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/bundle/BundleVersion.h"

namespace sv {

// Downloaded bundle data by address, each under the version it was fetched for: asking again
// for the same version needs no download; another version replaces the entry.
class BundleDownloadCache {
public:
    bool ready() const { return true; }
    std::optional<std::string> Find(const std::string& path, const BundleVersion& version) const {
        const auto it = entries_.find(path);
        if (it == entries_.end() || !(it->second.version == version)) {
            return std::nullopt;
        }
        return it->second.data;
    }
    void Store(const std::string& path, const BundleVersion& version, std::string data) {
        entries_[path] = Entry{version, std::move(data)};
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        BundleVersion version;
        std::string data;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace sv
