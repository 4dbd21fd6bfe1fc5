/*
 * Tracks requests, answers and listeners in maps keyed by a command, its group or its function.
 * Request records a promise and hands the data to a processor; the answer enters through
 * SetResponse, which stores the text, runs the listener, completes the promise and dispatches the
 * signal, in that order. Callbacks may call back into the service, so what they could change is
 * copied or taken out of its map first.
 */
#include "framework/backend/BackendService.h"

#include <stdexcept>
#include <utility>

#include "framework/backend/BackendServiceFunctions.h"

namespace sv {

namespace {

std::string Bytes(const std::string& data) {
    return std::to_string(data.size()) + " bytes";
}

}  // namespace

// Empties the maps and the clear list but leaves the server address and session id. Processors and
// listeners have to be added after this, or they are lost.
void BackendService::PostConstruct() {
    progressMap_ = {};
    _processorMap = {};
    extensionMap_ = {};
    clearList_ = {};
    promiseMap_ = {};
    responseMap_ = {};
}

void BackendService::AddProcessor(std::shared_ptr<IRequestProcessor> processor) {
    const std::string command = processor->Command();
    // The first processor for a command wins; a later one is dropped with a warning and never gets
    // this service set.
    if (_processorMap.contains(command)) {
        Debug::LogWarning("Data Service already has proccessor for " + command);
        return;
    }
    processor->SetService(this);
    _processorMap.emplace(command, std::move(processor));
}

Task<> BackendService::Request(const std::string& command, const std::string& data) {
    const std::string group(BackendCommand::Group(command));
    Debug::Log("Service.Request |> command: " + command + " | type: " + group +
               "  | data: " + Bytes(data));

    CompletionSource<> promise;
    const Task<> task = promise.GetTask();
    // Ours is stored before the old one is failed: its waiters resume inside that call and
    // may ask again, which then replaces ours in turn.
    if (const auto pending = promiseMap_.find(command); pending != promiseMap_.end()) {
        CompletionSource<> replaced = std::exchange(pending->second, promise);
        replaced.TrySetException(
            std::runtime_error("Request " + command + " was replaced by a newer one"));
        if (task.IsCompleted()) {
            return task;  // replaced while the old one's waiters ran: the newer one is sent
        }
    } else {
        promiseMap_.emplace(command, promise);
    }

    // A command without a group is looked up by its full name. If no processor matches, the task
    // stays pending until SetResponse or a newer request settles it.
    const auto processor = _processorMap.find(group.empty() ? command : group);
    if (processor != _processorMap.end()) {
        const auto keep = processor->second;  // a processor may replace itself while it runs
        keep->Process(command, data);
    }
    return task;
}

void BackendService::SetResponse(const std::string& command, const nlohmann::json& data) {
    // Stored before anyone is notified, so that the listener, the waiters and the signal's
    // receivers can already fetch it with GetData.
    responseMap_[command] = data.dump();
    // The request this answers is taken first: a listener that asks again makes a new request,
    // which this answer must not settle.
    auto answered = promiseMap_.extract(command);
    if (const auto function = std::string(BackendCommand::Function(command)); !function.empty()) {
        if (const auto listener = extensionMap_.find(function); listener != extensionMap_.end()) {
            // A copy, because the listener may call RemoveListen on itself while it runs.
            const BackendCallback callback = listener->second;
            callback();
        }
    }
    if (answered) {
        answered.mapped().TrySetResult();
    }
    Signals->ResponseHelper.Dispatch(command);
}

// Hands an answer out once: the entry is erased, so a second call returns an empty string until
// the next SetResponse.
std::string BackendService::GetData(const std::string& command) {
    const auto stored = responseMap_.find(command);
    if (stored == responseMap_.end()) {
        return {};
    }
    std::string text = std::move(stored->second);
    responseMap_.erase(stored);
    return text;
}

void BackendService::Listen(const std::string& command, BackendCallback callback) {
    const std::string key(BackendCommand::Function(command));
    if (key.empty()) {
        return;
    }
    // One listener per function: a second is ignored, so replacing one takes RemoveListen first.
    if (extensionMap_.contains(key)) {
        Debug::Log("Already listening command: " + key);
        return;
    }
    extensionMap_.emplace(key, std::move(callback));
}

void BackendService::RemoveListen(const std::string& command) {
    const std::string key(BackendCommand::Function(command));
    if (!key.empty()) {
        extensionMap_.erase(key);
    }
}

void BackendService::Send(const std::string& command, const std::string& data) {
    const std::string key(BackendCommand::Function(command));
    if (!key.empty()) {
        Debug::Log(key + " - " + Bytes(data));
    }
}

void BackendService::AddProgressBarListener(const std::string& key, ProgressCallback callback) {
    progressMap_[key] = std::move(callback);
}

void BackendService::RemoveProgressBarListener(const std::string& key) {
    progressMap_.erase(key);
}

void BackendService::UpdateProgressBar(const std::string& key, std::int64_t progress) {
    if (const auto it = progressMap_.find(key); it != progressMap_.end()) {
        // Copied so that the callback can remove or replace itself during the call.
        const ProgressCallback callback = it->second;
        callback(progress);
    }
}

}  // namespace sv
