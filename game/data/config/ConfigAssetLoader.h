#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/config/ConfigProblems.h"
#include "platform/engine/Resources.h"
#include "platform/store/Serializer.h"

namespace sv {

namespace detail {
// Every key of the authored text that the record does not declare: a misspelt field would
// otherwise keep its default without a word. `known` is the record written back.
void FindUnknownFields(const Json& authored, const Json& known, JsonPath& path,
                       FileProblems& problems);
// The authored text, or a fatal fault when the file is missing or not JSON.
std::optional<Json> ReadConfigJson(std::string_view path, FileProblems& problems);
std::string LastPathPart(std::string_view path);
}  // namespace detail

// Reads authored JSON into a record through its field declarations; a field of the wrong kind
// is a fatal fault (false), a key the record does not declare a warning.
template <class TRecord>
bool ReadConfigRecord(const Json& json, TRecord& record, FileProblems& problems) {
    try {
        JsonPath fieldPath;
        ReadJson(json, record, fieldPath);
    } catch (const StoreError& e) {
        problems.FatalLine(problems.file() + ": " + e.what());
        return false;
    } catch (const nlohmann::json::exception& e) {
        problems.FatalLine(problems.file() + ": " + e.what());
        return false;
    }
    JsonPath fieldPath;
    detail::FindUnknownFields(json, WriteJson(record), fieldPath, problems);
    return true;
}

template <class TAsset>
struct ConfigReadResult {
    std::unique_ptr<TAsset> asset;  // null when a fault was fatal
    FileProblems problems;
};

// Reads a configuration asset from the file of its resource path, once, through its field
// declarations: enums by name, engine objects by resource path. A broken file, a field of the
// wrong kind or a path that resolves to nothing gives no asset. An asset may declare
// `void Validate(FileProblems&) const` for rules of its own.
template <class TAsset>
ConfigReadResult<TAsset> ReadConfigAsset(std::string_view path) {
    ConfigReadResult<TAsset> result{nullptr, FileProblems(std::string(path) + ".json")};
    FileProblems& problems = result.problems;
    const std::optional<Json> json = detail::ReadConfigJson(path, problems);
    if (!json) {
        return result;
    }
    auto asset = std::make_unique<TAsset>();
    // Read in place (an engine object is never copied); a fault discards the asset anyway.
    if (!ReadConfigRecord(*json, *asset, problems)) {
        return result;
    }
    if constexpr (requires(const TAsset& a) { a.Validate(problems); }) {
        asset->Validate(problems);
    }
    if (!problems.hasFatal()) {
        asset->SetName(detail::LastPathPart(path));
        result.asset = std::move(asset);
    }
    return result;
}

// The resource factory of a configuration asset: reads it when first loaded and reports its
// faults; null when it cannot be used.
template <class TAsset>
AssetFactory ConfigAssetFactory(std::string path) {
    return [path = std::move(path)]() -> std::unique_ptr<Object> {
        ConfigReadResult<TAsset> result = ReadConfigAsset<TAsset>(path);
        result.problems.ReportAll();
        return std::move(result.asset);
    };
}

}  // namespace sv
