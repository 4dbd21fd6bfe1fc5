#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "framework/backend/IProcessorService.h"
#include "framework/backend/IRequestProcessor.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Task.h"

namespace sv {

// Requests to a backend by command name ("group_function"), answered through processors.
class IBackendService {
public:
    virtual ~IBackendService() = default;

    virtual void AddProcessor(std::shared_ptr<IRequestProcessor> processor) = 0;
    // Completes when an answer for the command is stored; a newer request for the same
    // command fails the older one.
    virtual Task<> Request(const std::string& command, const std::string& data) = 0;
    Task<> Request(const std::string& command, const nlohmann::json& data) {
        return Request(command, data.dump());
    }
    Task<> Request(const std::string& command) { return Request(command, std::string("{}")); }
    virtual void Send(const std::string& command, const std::string& data) = 0;
    void Send(const std::string& command, const nlohmann::json& data) {
        Send(command, data.dump());
    }
    virtual void Listen(const std::string& command, BackendCallback callback) = 0;
    virtual void RemoveListen(const std::string& command) = 0;
    // The stored answer text ("" when none).
    virtual std::string GetData(const std::string& command) = 0;
    // The stored answer as a T; a new T when there is none or it does not read as one.
    template <class T>
    T GetData(const std::string& command) {
        const std::string text = GetData(command);
        if (text.empty()) {
            return T{};
        }
        try {
            return nlohmann::json::parse(text).get<T>();
        } catch (const nlohmann::json::exception& e) {
            Debug::LogError("Backend answer for " + command + " could not be read: " + e.what());
            return T{};
        }
    }
    virtual const std::string& ServerUrl() const = 0;
    virtual void AddProgressBarListener(const std::string& key, ProgressCallback callback) = 0;
    virtual void RemoveProgressBarListener(const std::string& key) = 0;
};

}  // namespace sv
