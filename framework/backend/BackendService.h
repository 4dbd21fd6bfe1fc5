#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend/BackendServiceSignals.h"
#include "framework/backend/IBackendService.h"
#include "framework/backend/IProcessorService.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The in-memory hub: requests go to the processor of their group (or of the whole command
// when it has no group), answers are stored per command and announced to the listener of the
// command's function, to the pending promise and through ResponseHelper. It opens no
// connection itself. Request payloads can hold credentials, so only their size is logged.
class BackendService : public IBackendService, public IProcessorService, public Injectable {
public:
    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};
    Inject<BackendServiceSignals> Signals{this};

    void AddProcessor(std::shared_ptr<IRequestProcessor> processor) override;
    Task<> Request(const std::string& command, const std::string& data) override;
    using IBackendService::Request;
    void Send(const std::string& command, const std::string& data) override;
    using IBackendService::Send;
    void Listen(const std::string& command, BackendCallback callback) override;
    void RemoveListen(const std::string& command) override;
    std::string GetData(const std::string& command) override;
    using IBackendService::GetData;
    const std::string& ServerUrl() const override { return _serverUrl; }
    // The backend's address: a setting, empty unless one is given.
    void SetServerUrl(std::string url) { _serverUrl = std::move(url); }
    void AddProgressBarListener(const std::string& key, ProgressCallback callback) override;
    void RemoveProgressBarListener(const std::string& key) override;

    std::vector<std::string>& ClearList() override { return clearList_; }
    std::map<std::string, CompletionSource<>>& PromiseMap() override { return promiseMap_; }
    std::map<std::string, std::string>& ResponseMap() override { return responseMap_; }
    const std::string& SessionId() const override { return sessionId_; }
    void SetSessionId(std::string id) override { sessionId_ = std::move(id); }
    std::map<std::string, BackendCallback>& ExtensionMap() override { return extensionMap_; }
    void SetResponse(const std::string& command, const nlohmann::json& data) override;
    void UpdateProgressBar(const std::string& key, std::int64_t progress) override;

protected:
    void PostConstruct() override;

private:
    std::string _serverUrl;
    std::string sessionId_;
    std::map<std::string, ProgressCallback> progressMap_;
    std::map<std::string, std::shared_ptr<IRequestProcessor>> _processorMap;
    std::map<std::string, BackendCallback> extensionMap_;
    std::vector<std::string> clearList_;
    std::map<std::string, CompletionSource<>> promiseMap_;
    std::map<std::string, std::string> responseMap_;
};

}  // namespace sv
