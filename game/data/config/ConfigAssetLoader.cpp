/*
 * Supplies the steps of config loading that do not depend on the asset's type: reading a file into
 * JSON, spotting fields nobody knows and cutting a name out of a path. Trouble goes into the
 * caller's problem list instead of being thrown.
 */
#include "game/data/config/ConfigAssetLoader.h"

namespace sv::detail {

// Walks both trees side by side and warns about object keys that only the authored one has. Where
// the shapes differ, or at plain values, it stops without a word.
void FindUnknownFields(const Json& authored, const Json& known, JsonPath& path,
                       FileProblems& problems) {
    if (authored.is_object() && known.is_object()) {
        for (const auto& [key, value] : authored.items()) {
            // The kind key tells which type to build and is not a field, so it is not compared.
            if (key == kKindKey) {
                continue;
            }
            JsonPathScope scope(path, key);
            const auto match = known.find(key);
            if (match == known.end()) {
                problems.Warn(path.ToString(), "unknown field");
            } else {
                FindUnknownFields(value, *match, path, problems);
            }
        }
    } else if (authored.is_array() && known.is_array()) {
        // Elements past the shorter array have no partner and are not checked.
        for (std::size_t i = 0; i < std::min(authored.size(), known.size()); ++i) {
            JsonPathScope scope(path, i);
            FindUnknownFields(authored[i], known[i], path, problems);
        }
    }
}

std::optional<Json> ReadConfigJson(std::string_view path, FileProblems& problems) {
    const std::optional<Resources::TextFile> file = Resources::ReadTextFile(path);
    if (!file) {
        problems.Fatal("(root)", "the file is missing");
        return std::nullopt;
    }
    try {
        return Json::parse(file->text);
    } catch (const nlohmann::json::exception& e) {
        problems.Fatal("(root)", std::string("malformed JSON: ") + e.what());
        return std::nullopt;
    }
}

std::string LastPathPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "Data/Config/CD_Ranks" gives "CD_Ranks"; a path without a slash comes back whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace sv::detail
