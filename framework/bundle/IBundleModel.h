#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/bundle/BundleDataVO.h"
#include "framework/bundle/BundleLoadData.h"
#include "platform/tasks/Task.h"

namespace sv {

using ChapterNames = std::map<int, std::string>;

// Downloads bundles one at a time, keeps them by name and address, and hands out their
// templates.
class IBundleModel {
public:
    virtual ~IBundleModel() = default;

    // Adds a catalogue row unless the key has one.
    virtual void AddBundleData(const std::string& key, BundleDataVO vo) = 0;
    virtual const std::map<std::string, BundleDataVO>& GetBundleDatas() const = 0;
    // Completes with the load data once the bundle is kept (at once when its address already
    // is); fails with the download's error.
    virtual Task<std::shared_ptr<BundleLoadData>> LoadBundle(const std::string& name,
                                                             const std::string& path,
                                                             bool load) = 0;
    virtual Task<std::shared_ptr<BundleLoadData>> LoadBundle(
        std::shared_ptr<BundleLoadData> loadData) = 0;
    virtual void Clear(const std::string& name, bool clearAll) = 0;
    virtual void ClearLayers(const std::vector<std::string>& names) = 0;
    // The kept bundle of that name, or null with a warning.
    virtual std::shared_ptr<BundleLoadData> GetBundleByName(const std::string& name) = 0;
    // A template of a kept bundle, placed at the origin; null with an error on any failure.
    virtual GameObject* GetPrefabByAssetName(const std::string& bundleKey,
                                             const std::string& assetKey) = 0;
    virtual void SetBundleData(std::map<std::string, BundleDataVO> dir) = 0;
    // Adds a key's chapter and level names unless the key has some.
    virtual void AddAssetBundleData(const std::string& key, ChapterNames val) = 0;
    virtual const std::map<std::string, ChapterNames>& GetChaptersAndLevels() const = 0;
    virtual void SetAssetBundleData(std::map<std::string, ChapterNames> val) = 0;
};

}  // namespace sv
