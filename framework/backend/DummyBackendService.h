#pragma once

#include <map>
#include <string>

#include "framework/backend/IBackendService.h"
#include "framework/update/IUpdateProvider.h"
#include "platform/ioc/Inject.h"

namespace sv {

// A stand-in hub that answers every request itself: it stores a "new" answer under the
// command and completes the request 0.1 s later.
class DummyBackendService : public IBackendService, public Injectable {
public:
    static constexpr float kAnswerDelay = 0.1f;

    Inject<IUpdateProvider> updateProvider{this};

    void AddProcessor(std::shared_ptr<IRequestProcessor>) override {}
    Task<> Request(const std::string& command, const std::string& data) override;
    using IBackendService::Request;
    void Send(const std::string& command, const std::string& data) override;
    using IBackendService::Send;
    void Listen(const std::string&, BackendCallback) override {}
    // Not supported: throws std::logic_error.
    void RemoveListen(const std::string& command) override;
    // The stored text, kept in the store.
    std::string GetData(const std::string& command) override;
    using IBackendService::GetData;
    const std::string& ServerUrl() const override { return serverUrl_; }
    void AddProgressBarListener(const std::string&, ProgressCallback) override {}
    void RemoveProgressBarListener(const std::string&) override {}

    std::vector<std::string>& ClearList() { return clearList_; }

private:
    std::string serverUrl_;
    std::map<std::string, std::string> responses_;
    std::vector<std::string> clearList_;
};

}  // namespace sv
