/*
 * Turns a JSON manifest into registered asset factories, gathering faults as text. A missing file,
 * broken JSON or an absent list ends the run with a single problem, while a fault in one entry
 * skips just that entry. ProblemList logs each fault as it is added and hands the collected lines
 * over at the end.
 */
#include "platform/engine/AssetManifest.h"

#include <set>

#include "platform/engine/Debug.h"

namespace sv {

namespace {

class ProblemList {
public:
    explicit ProblemList(std::string file) : file_(std::move(file)) {}

    void Add(const std::string& where, const std::string& problem) {
        lines_.push_back(file_ + ": " + where + ": " + problem);
        Debug::LogError(lines_.back());
    }
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::string file_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> RegisterManifest(std::string_view manifestPath, std::string_view listKey,
                                          const ManifestFactoryMaker& makeFactory, CallSite site) {
    const std::optional<Resources::TextFile> file = Resources::ReadTextFile(manifestPath);
    ProblemList problems(file ? file->file : std::string(manifestPath) + ".json");
    if (!file) {
        problems.Add("(root)", "the manifest is missing");
        return problems.Take();
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the check below
    // handles like a root of the wrong type.
    const nlohmann::json manifest = nlohmann::json::parse(file->text, nullptr, false);
    const std::string key(listKey);
    if (manifest.is_discarded() || !manifest.is_object()) {
        problems.Add("(root)", "not a JSON object");
        return problems.Take();
    }
    const auto list = manifest.find(key);
    if (list == manifest.end() || !list->is_array()) {
        problems.Add(key, "expected an array");
        return problems.Take();
    }
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& fields = (*list)[i];
        const std::string where = key + "[" + std::to_string(i) + "]";
        const auto path = fields.is_object() ? fields.find("path") : fields.end();
        if (path == fields.end() || !path->is_string() ||
            path->get_ref<const std::string&>().empty()) {
            problems.Add(where + ".path", "expected a resource path");
            continue;
        }
        const std::string& assetPath = path->get_ref<const std::string&>();
        // A path counts as seen before its factory is made, so when the first of two entries
        // throws there, the second is still refused.
        if (!seen.insert(assetPath).second) {
            problems.Add(where + ".path", "\"" + assetPath + "\" is listed twice");
            continue;
        }
        try {
            // The entry's fields refer into the local JSON tree, which dies on return, so a
            // factory that runs later must hold copies of what it needs.
            Resources::RegisterAsset(assetPath, makeFactory(ManifestEntry{assetPath, fields}),
                                     site);
        } catch (const std::exception& e) {
            problems.Add(where, e.what());
        }
    }
    return problems.Take();
}

}  // namespace sv
