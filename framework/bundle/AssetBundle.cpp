/*
 * Turns bundle JSON into named texts and object trees and hands them out on demand. FromJson
 * splits the document into two maps, and ReadFolder produces the same JSON from files on disk, so
 * a folder and a download share one parser. Text assets are created on first load and owned here,
 * while templates are registered with Resources under a path private to the bundle and built
 * there. Unload takes those registrations back, and the load methods return null from then on.
 */
#include "framework/bundle/AssetBundle.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"

namespace sv {

namespace {

// A missing position, or one that is not an array of exactly three, gives the origin; three
// entries that are not numbers throw a JSON type error.
Vector3 ReadPosition(const nlohmann::json& node) {
    const auto it = node.find("position");
    if (it == node.end() || !it->is_array() || it->size() != 3) {
        return Vector3::zero();
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Positions the given object, then recurses into its children depth first. The name of the root
// node itself is not read, since the caller already made that object; a child without a name
// becomes "Child".
void BuildTree(ObjectBuilder& object, const nlohmann::json& node) {
    object.At(ReadPosition(node));
    if (const auto children = node.find("children");
        children != node.end() && children->is_array()) {
        for (const auto& child : *children) {
            ObjectBuilder built = object.Child(child.value("name", std::string("Child")));
            BuildTree(built, child);
        }
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only grows, so a prefix is not reused after an unload. It is a plain int, so bundles must not be
// parsed on several threads at once.
int nextBundleSerial = 0;

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::FromJson(std::string name, const std::string& data,
                                                   std::string& error) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(data);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not a bundle: ") + e.what();
        return nullptr;
    }
    if (!document.is_object()) {
        error = "not a bundle: the document is not an object";
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not reach.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->name_ = std::move(name);
    bundle->pathPrefix_ = "Bundles/" + std::to_string(++nextBundleSerial) + "/";
    if (const auto assets = document.find("assets");
        assets != document.end() && assets->is_object()) {
        for (const auto& [key, value] : assets->items()) {
            // A string is kept as its bare text, without JSON quotes; any other value is kept as
            // its JSON text, so {"a": 1} is stored as {"a":1}.
            bundle->texts_[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    if (const auto templates = document.find("templates");
        templates != document.end() && templates->is_object()) {
        for (const auto& [key, value] : templates->items()) {
            // One malformed template rejects the whole bundle, whereas a missing "assets" or
            // "templates" section just leaves that part empty.
            if (!value.is_object()) {
                error = "not a bundle: template " + key + " is not an object";
                return nullptr;
            }
            bundle->templates_[key] = value;
        }
    }
    return bundle;
}

std::optional<std::string> AssetBundle::ReadFolder(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    if (!fs::is_directory(path, failure)) {
        error = "no bundle folder at " + path;
        return std::nullopt;
    }
    nlohmann::json document{{"assets", nlohmann::json::object()},
                            {"templates", nlohmann::json::object()}};
    for (const auto& entry : fs::directory_iterator(path, failure)) {
        if (entry.is_regular_file()) {
            // The key is the file name without its last extension, so "intro.txt" becomes "intro";
            // of two files with the same stem, the one read later wins.
            document["assets"][entry.path().stem().string()] = ReadFile(entry.path());
        }
    }
    const fs::path templates = fs::path(path) / "templates";
    if (fs::is_directory(templates, failure)) {
        for (const auto& entry : fs::directory_iterator(templates, failure)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            // Templates are parsed here, so a broken one is reported by its file name instead of
            // as an error somewhere in the combined document.
            try {
                document["templates"][entry.path().stem().string()] =
                    nlohmann::json::parse(ReadFile(entry.path()));
            } catch (const nlohmann::json::exception& e) {
                error = "template " + entry.path().filename().string() + " is broken: " + e.what();
                return std::nullopt;
            }
        }
    }
    return document.dump();
}

AssetBundle::~AssetBundle() {
    // Removes the template registrations; the text assets go with the map that owns them.
    Unload(false);
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [key, _] : texts_) {
        names.push_back(key);
    }
    for (const auto& [key, _] : templates_) {
        names.push_back(key);
    }
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return texts_.contains(assetName) || templates_.contains(assetName);
}

std::string AssetBundle::TemplatePath(const std::string& assetName) const {
    return pathPrefix_ + assetName;
}

TextAsset* AssetBundle::LoadAsset(const std::string& assetName) {
    if (unloaded_) {
        return nullptr;
    }
    // Repeated loads return the same object, so callers may compare or share the pointer.
    if (const auto loaded = loadedTexts_.find(assetName); loaded != loadedTexts_.end()) {
        return loaded->second.get();
    }
    const auto text = texts_.find(assetName);
    if (text == texts_.end()) {
        return nullptr;
    }
    auto asset = std::make_unique<TextAsset>(assetName, text->second);
    // Taken before the move, which leaves the unique_ptr null.
    TextAsset* raw = asset.get();
    loadedTexts_.emplace(assetName, std::move(asset));
    return raw;
}

GameObject* AssetBundle::LoadTemplate(const std::string& assetName) {
    if (unloaded_) {
        return nullptr;
    }
    const auto description = templates_.find(assetName);
    if (description == templates_.end()) {
        return nullptr;
    }
    const std::string path = TemplatePath(assetName);
    // The builder owns a copy of the tree, so it does not depend on the templates map staying
    // filled.
    Resources::RegisterTemplate(
        path, [tree = description->second](ObjectBuilder& root) { BuildTree(root, tree); });
    return Resources::Load<GameObject>(path);
}

void AssetBundle::LoadAllAssetsAsync(std::function<void()> done) {
    for (const auto& [key, _] : texts_) {
        LoadAsset(key);
    }
    // Counts the template requests plus the bundle's own: two templates start it at 3, and the
    // third completion calls done. Every callback copy shares this one counter. After an unload
    // both maps are empty, so it starts at 1 and done is still called.
    auto remaining = std::make_shared<std::size_t>(templates_.size() + 1);
    auto finishOne = [remaining, done = std::move(done)](AsyncOperation&) {
        if (--*remaining == 0 && done) {
            done();
        }
    };
    for (const auto& [key, _] : templates_) {
        LoadTemplate(key);  // registers the builder; the request below completes a frame later
        Resources::LoadAsync(TemplatePath(key))->OnCompleted(finishOne);
    }
    // One request of our own, so even an empty bundle finishes on a later frame.
    Resources::LoadAsync(pathPrefix_ + "all-assets")->OnCompleted(finishOne);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    // Must run before the map is cleared, because the registered paths are rebuilt from its keys.
    for (const auto& [key, _] : templates_) {
        Resources::Unregister(TemplatePath(key));
    }
    texts_.clear();
    templates_.clear();
    // Without the flag, text assets already handed out stay valid until the bundle is destroyed.
    if (unloadAllLoadedObjects) {
        loadedTexts_.clear();
    }
}

}  // namespace sv
