/*
 * Declares a model that takes load requests in turn and hands out the bundles it keeps in memory.
 * Two maps index the same load data, by name and by path, while a busy flag and a queue order the
 * requests. Request ties load data to the promise its caller waits on, and Fetched carries the
 * outcome of one fetch back to the waiting routine. The model must be owned by a shared_ptr, since
 * Start calls shared_from_this.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/bundle/BundleDownloadCache.h"
#include "framework/bundle/IBundleModel.h"
#include "framework/update/IUpdateProvider.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/ioc/Inject.h"
#include "platform/tasks/CompletionSource.h"

namespace sv {

class HttpClient;

// The bundle model: one download at a time, first asked first served, on the context's
// update provider. Addresses are file paths, bundle folders or http(s) addresses; what is
// fetched is kept in the download cache on disk by name and version.
class BundleModel : public IBundleModel,
                    public Injectable,
                    public std::enable_shared_from_this<BundleModel> {
public:
    // Given to HttpClient::Get alone; cache and local reads do not use it.
    static constexpr float kDownloadTimeout = 30.0f;
    // Under the persistent data folder.
    static constexpr const char* kCacheFolder = "bundles";

    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};
    Inject<IUpdateProvider> updateProvider{this};

    BundleModel();
    ~BundleModel() override;

    void AddBundleData(const std::string& key, BundleDataVO vo) override;
    // A reference to the live map, so later adds and sets show through it.
    const std::map<std::string, BundleDataVO>& GetBundleDatas() const override {
        return _bundleDataMap;
    }
    Task<std::shared_ptr<BundleLoadData>> LoadBundle(const std::string& name,
                                                     const std::string& path, bool load) override;
    Task<std::shared_ptr<BundleLoadData>> LoadBundle(
        std::shared_ptr<BundleLoadData> loadData) override;
    void Clear(const std::string& name, bool clearAll) override;
    void ClearLayers(const std::vector<std::string>& names) override;
    std::shared_ptr<BundleLoadData> GetBundleByName(const std::string& name) override;
    GameObject* GetPrefabByAssetName(const std::string& bundleKey,
                                     const std::string& assetKey) override;
    void SetBundleData(std::map<std::string, BundleDataVO> dir) override;
    void AddAssetBundleData(const std::string& key, ChapterNames val) override;
    const std::map<std::string, ChapterNames>& GetChaptersAndLevels() const override {
        return _bundleChapterData;
    }
    void SetAssetBundleData(std::map<std::string, ChapterNames> val) override;

    bool isBusy() const { return _isBusy; }
    std::size_t waitingCount() const { return _queue.size(); }
    const BundleVersion& versionBase() const { return versionBase_; }
    BundleDownloadCache& downloadCache() { return cache_; }
    // Downloads actually fetched (cache hits not counted).
    int fetchCount() const { return fetchCount_; }

protected:
    void PostConstruct() override;

private:
    struct Request {
        std::shared_ptr<BundleLoadData> data;
        CompletionSource<std::shared_ptr<BundleLoadData>> promise;
    };
    // An empty error tells Download to parse data; done is set after both.
    struct Fetched {
        bool done = false;
        std::string data;
        std::string error;
    };

    void Start(const std::shared_ptr<Request>& request);
    void StartNext();
    // Static with an owning self, so the model lives until the routine ends.
    static Routine Download(std::shared_ptr<BundleModel> self, std::shared_ptr<Request> request);
    void Fetch(const BundleLoadData& load, const std::shared_ptr<Fetched>& fetched);
    void Keep(const std::shared_ptr<BundleLoadData>& load);

    // Keep and Clear change both maps together. An entry's Name and Path must not change while it
    // is kept, or Clear would miss its key.
    std::map<std::string, std::shared_ptr<BundleLoadData>> _bundleMap;
    std::map<std::string, std::shared_ptr<BundleLoadData>> _pathDataMap;
    std::map<std::string, BundleDataVO> _bundleDataMap;
    std::map<std::string, ChapterNames> _bundleChapterData;
    // True from the first start until StartNext finds the queue empty.
    bool _isBusy = false;
    std::deque<std::shared_ptr<Request>> _queue;
    BundleVersion versionBase_;
    BundleDownloadCache cache_;
    // Made at the first web fetch, so cached and local loads do not create it.
    std::unique_ptr<HttpClient> http_;
    // Raised before the source is tried, so local reads and failed attempts count too.
    int fetchCount_ = 0;
};

}  // namespace sv
