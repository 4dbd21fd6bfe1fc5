#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TextAsset.h"

namespace sv {

// A downloaded pack of assets: text assets by name, and templates described as named object
// trees ({"position": [x, y, z], "children": [{"name": ..., ...}]}). Its JSON form is
// {"assets": {name: text or JSON}, "templates": {name: tree}}; a folder holds one file per text
// asset and a "templates" subfolder with one JSON file per template.
class AssetBundle {
public:
    // Null (with the reason in `error`) when the data is not a bundle.
    static std::shared_ptr<AssetBundle> FromJson(std::string name, const std::string& data,
                                                 std::string& error);
    // The JSON form of a bundle folder; nullopt (with the reason) when it cannot be read.
    static std::optional<std::string> ReadFolder(const std::string& path, std::string& error);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    const std::string& name() const { return name_; }
    std::vector<std::string> AllAssetNames() const;
    bool Contains(const std::string& assetName) const;

    // A text asset, or null. It lives while the bundle does, unless the bundle is unloaded
    // with its objects.
    TextAsset* LoadAsset(const std::string& assetName);
    // A template built from its description, or null.
    GameObject* LoadTemplate(const std::string& assetName);
    // Loads everything over at least one frame, then calls `done`.
    void LoadAllAssetsAsync(std::function<void()> done);
    // Forgets the bundle's contents; with `unloadAllLoadedObjects` also the text assets
    // already handed out.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }

private:
    AssetBundle() = default;
    std::string TemplatePath(const std::string& assetName) const;

    std::string name_;
    std::string pathPrefix_;  // unique per loaded bundle, so a reload never meets stale builds
    std::map<std::string, std::string> texts_;
    std::map<std::string, nlohmann::json> templates_;
    std::map<std::string, std::unique_ptr<TextAsset>> loadedTexts_;
    bool unloaded_ = false;
};

}  // namespace sv
