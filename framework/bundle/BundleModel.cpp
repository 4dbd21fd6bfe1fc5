/*
 * Loads bundles from disk or the web and keeps each one under its name and its path. LoadBundle
 * answers at once for a kept path, starts a Download routine when idle and queues the request
 * otherwise. Download waits for Fetch, which tries the disk cache before the real source, then
 * parses the data, keeps the bundle and passes the turn on. Each way through Start or Download has
 * to end in StartNext, or the queue stalls. PostConstruct must run first, since it sets up the
 * cache and the version.
 */
#include "framework/bundle/BundleModel.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/HttpClient.h"

namespace sv {

namespace {

bool IsWebAddress(const std::string& path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

// A bundle file or folder on disk; "file://" addresses are plain paths.
bool ReadLocal(std::string path, std::string& data, std::string& error) {
    if (path.starts_with("file://")) {
        path = path.substr(7);
    }
    // With an error code the check does not throw; a missing path counts as no folder and fails at
    // the open below.
    std::error_code failure;
    if (std::filesystem::is_directory(path, failure)) {
        if (auto folder = AssetBundle::ReadFolder(path, error)) {
            data = std::move(*folder);
            return true;
        }
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no bundle at " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    data = text.str();
    return true;
}

}  // namespace

// Defined here, where HttpClient is a complete type, because destroying the unique_ptr http_ needs
// it.
BundleModel::BundleModel() = default;
BundleModel::~BundleModel() = default;

void BundleModel::PostConstruct() {
    // Kept across runs: a restart finds what was downloaded before.
    cache_ = BundleDownloadCache(std::filesystem::path(Application::persistentDataPath()) /
                                 kCacheFolder);
    _bundleMap = {};
    _pathDataMap = {};
    _bundleDataMap = {};
    _bundleChapterData = {};
    _queue = {};
    versionBase_ = BundleVersion::Parse(Application::version());
}

Task<std::shared_ptr<BundleLoadData>> BundleModel::LoadBundle(const std::string& name,
                                                              const std::string& path, bool load) {
    auto data = std::make_shared<BundleLoadData>();
    data->Name = name;
    data->Path = path;
    // The application version is part of the cache check, so going from 1.2 to 1.3 misses the
    // stored entry and fetches the bundle again.
    data->Vers = versionBase_;
    data->Load = load;
    return LoadBundle(std::move(data));
}

Task<std::shared_ptr<BundleLoadData>> BundleModel::LoadBundle(
    std::shared_ptr<BundleLoadData> loadData) {
    auto request = std::make_shared<Request>();
    request->data = std::move(loadData);
    auto task = request->promise.GetTask();
    // A kept path is answered even while another download runs; the result is the kept load data,
    // not the object passed in.
    if (const auto kept = _pathDataMap.find(request->data->Path); kept != _pathDataMap.end()) {
        request->promise.TrySetResult(kept->second);
        return task;
    }
    if (_isBusy) {
        _queue.push_back(std::move(request));
        return task;
    }
    _isBusy = true;
    Start(request);
    return task;
}

void BundleModel::Start(const std::shared_ptr<Request>& request) {
    // Looked up again because an earlier request may have loaded this path meanwhile: with path A
    // running and A queued, the second request gets the first one's bundle.
    if (const auto kept = _pathDataMap.find(request->data->Path); kept != _pathDataMap.end()) {
        request->promise.TrySetResult(kept->second);
        StartNext();
        return;
    }
    updateProvider->StartCoroutine(Download(shared_from_this(), request));
}

void BundleModel::StartNext() {
    if (_queue.empty()) {
        _isBusy = false;  // nothing waits: the next request starts at once
        return;
    }
    // Copied out before the pop destroys the queue's own pointer. _isBusy stays true between
    // requests, so a new one cannot overtake the queue.
    const auto next = _queue.front();
    _queue.pop_front();
    Start(next);
}

Routine BundleModel::Download(std::shared_ptr<BundleModel> self, std::shared_ptr<Request> request) {
    // Waits are named: a temporary awaiter holding captures is destroyed twice by g++ 12.
    const auto load = request->data;
    if (!self->cache_.ready()) {
        // A cache that cannot be used never becomes one: fetch without it.
        Debug::LogWarning(load->Name + " bundle cache unusable at " +
                          self->cache_.folder().string() + "; loading without it");
    }
    const auto fetched = std::make_shared<Fetched>();
    self->Fetch(*load, fetched);
    const WaitUntil downloaded([fetched] { return fetched->done; });
    co_await downloaded;

    std::string error = fetched->error;
    std::shared_ptr<AssetBundle> bundle;
    if (error.empty()) {
        bundle = AssetBundle::FromJson(load->Name, fetched->data, error);
    }
    if (!bundle) {
        request->promise.TrySetException(std::runtime_error(error));
        Debug::LogWarning(load->Name + " bundle loading problem. " + error + " " + load->Path);
        self->StartNext();
        co_return;
    }
    load->Bundle = bundle;
    self->Keep(load);
    // The turn is held while the assets load, so queued requests wait for them too.
    if (load->Load) {
        const auto loaded = std::make_shared<bool>(false);
        bundle->LoadAllAssetsAsync([loaded] { *loaded = true; });
        const WaitUntil allLoaded([loaded] { return *loaded; });
        co_await allLoaded;
    }
    // With an empty queue, _isBusy is already false when the result is set.
    self->StartNext();
    request->promise.TrySetResult(load);
}

void BundleModel::Fetch(const BundleLoadData& load, const std::shared_ptr<Fetched>& fetched) {
    if (auto cached = cache_.Find(load.Name, load.Path, load.Vers)) {
        fetched->data = std::move(*cached);
        fetched->done = true;
        return;
    }
    ++fetchCount_;
    if (!IsWebAddress(load.Path)) {
        if (ReadLocal(load.Path, fetched->data, fetched->error)) {
            // The result is ignored: if nothing could be stored, the load still succeeds from the
            // data just read.
            cache_.Store(load.Name, load.Path, load.Vers, fetched->data);
        }
        fetched->done = true;
        return;
    }
    if (!http_) {
        http_ = std::make_unique<HttpClient>();
    }
    // The model owns the client, so a strong reference in the callback could keep both alive.
    // Fetched is held strongly, as the callback fills it after Fetch has returned.
    const std::weak_ptr<BundleModel> weak = weak_from_this();
    http_->Get(load.Path, kDownloadTimeout,
               [weak, fetched, name = load.Name, path = load.Path,
                version = load.Vers](const HttpResponse& answer) {
                   if (answer.IsSuccess()) {
                       fetched->data = answer.body;
                       if (const auto self = weak.lock()) {
                           self->cache_.Store(name, path, version, answer.body);
                       }
                   } else {
                       fetched->error = answer.HasAnswer()
                                            ? "HTTP " + std::to_string(answer.statusCode)
                                            : answer.error;
                   }
                   // Set last, since Download reads data and error as soon as it sees done.
                   fetched->done = true;
               });
}

void BundleModel::Keep(const std::shared_ptr<BundleLoadData>& load) {
    // Must come before the inserts, or it would remove the new entry. Reloading "ui" from /b after
    // /a drops the /a entry and unloads its bundle.
    Clear(load->Name, true);
    _pathDataMap[load->Path] = load;
    _bundleMap[load->Name] = load;
}

void BundleModel::Clear(const std::string& name, bool clearAll) {
    const auto kept = _bundleMap.find(name);
    if (kept == _bundleMap.end()) {
        return;
    }
    // This copy keeps the load data alive once both maps let go of it.
    const auto load = kept->second;
    _bundleMap.erase(kept);
    _pathDataMap.erase(load->Path);
    if (load->Bundle) {
        load->Bundle->Unload(clearAll);
    }
    // Anyone still holding the load data finds its Bundle null from here on.
    load->Dispose();
}

void BundleModel::ClearLayers(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        Clear(name, true);
    }
}

std::shared_ptr<BundleLoadData> BundleModel::GetBundleByName(const std::string& name) {
    if (const auto kept = _bundleMap.find(name); kept != _bundleMap.end()) {
        return kept->second;
    }
    Debug::LogWarning("Bundle not found by name :" + name);
    return nullptr;
}

GameObject* BundleModel::GetPrefabByAssetName(const std::string& bundleKey,
                                              const std::string& assetKey) {
    // Both failures are thrown to the catch below, so each ends as a logged error and a null
    // result.
    try {
        const auto kept = _bundleMap.find(bundleKey);
        if (kept == _bundleMap.end() || !kept->second->Bundle) {
            throw std::runtime_error("no bundle " + bundleKey);
        }
        GameObject* prefab = kept->second->Bundle->LoadTemplate(assetKey);
        if (prefab == nullptr) {
            throw std::runtime_error("no template " + assetKey + " in bundle " + bundleKey);
        }
        prefab->transform()->SetPosition(Vector3::zero());
        return prefab;
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

void BundleModel::AddBundleData(const std::string& key, BundleDataVO vo) {
    _bundleDataMap.emplace(key, std::move(vo));
}

// Replaces the whole catalogue, including rows added one by one.
void BundleModel::SetBundleData(std::map<std::string, BundleDataVO> dir) {
    _bundleDataMap = std::move(dir);
}

void BundleModel::AddAssetBundleData(const std::string& key, ChapterNames val) {
    _bundleChapterData.emplace(key, std::move(val));
}

void BundleModel::SetAssetBundleData(std::map<std::string, ChapterNames> val) {
    _bundleChapterData = std::move(val);
}

}  // namespace sv
