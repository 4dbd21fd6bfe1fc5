#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace sv {

// A manifest lists the assets of one kind that have no file of their own (textures, clips,
// meshes): a JSON file of the assets folder, {"<list>": [{"path": "Textures/Ranks/Rank_1",
// ...}, ...]}. Registering it registers a factory under each entry's path.
struct ManifestEntry {
    std::string path;
    const nlohmann::json& fields;
};

// Makes the factory of one entry; throws std::exception (with a short reason) for a bad one.
using ManifestFactoryMaker = std::function<AssetFactory(const ManifestEntry& entry)>;

// Registers every good entry and returns one "<file>: <field path>: <problem>" line per fault
// (a missing or broken manifest, an entry without a path, a bad entry, a path listed twice:
// the first stays). Each fault is also logged as an error.
std::vector<std::string> RegisterManifest(std::string_view manifestPath, std::string_view listKey,
                                          const ManifestFactoryMaker& makeFactory,
                                          CallSite site = {});

// Reads an optional field of a manifest entry, keeping the fallback when it is absent.
template <class T>
T ManifestField(const nlohmann::json& fields, const char* key, T fallback) {
    const auto it = fields.find(key);
    return it == fields.end() ? fallback : it->template get<T>();
}

}  // namespace sv
