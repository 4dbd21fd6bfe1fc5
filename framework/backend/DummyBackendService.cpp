/*
 * Keeps answers in a local map and never contacts a server: a request fills the map at once, and a
 * coroutine on the update provider completes the returned task afterwards.
 */
#include "framework/backend/DummyBackendService.h"

#include <algorithm>
#include <stdexcept>

#include "framework/backend/GenericResponseVO.h"
#include "platform/engine/Routine.h"

namespace sv {

namespace {

// The promise comes by value, so the coroutine keeps its own handle after Request has returned.
Routine ResolveLater(CompletionSource<> promise) {
    co_await WaitForSeconds(DummyBackendService::kAnswerDelay);
    promise.TrySetResult();
}

}  // namespace

Task<> DummyBackendService::Request(const std::string& command, const std::string& data) {
    Debug::Log("request " + command + "  " + std::to_string(data.size()) + " bytes");
    // An empty command stores nothing, yet its task still completes after the delay.
    if (command.empty()) {
        Debug::LogWarning("Extension cmd missing!");
    } else {
        GenericResponseVO answer;
        answer.responseCode = ResponseCode::New;
        // Stored before the wait begins, so GetData can already read it while the task is pending.
        responses_[command] = nlohmann::json(answer).dump();
        std::erase(clearList_, command);
    }
    CompletionSource<> promise;
    updateProvider->StartCoroutine(ResolveLater(promise));
    return promise.GetTask();
}

void DummyBackendService::Send(const std::string& command, const std::string& data) {
    Debug::Log(command + " - " + std::to_string(data.size()) + " bytes");
}

void DummyBackendService::RemoveListen(const std::string&) {
    throw std::logic_error("DummyBackendService does not support RemoveListen");
}

std::string DummyBackendService::GetData(const std::string& command) {
    const auto it = responses_.find(command);
    return it == responses_.end() ? std::string() : it->second;
}

}  // namespace sv
