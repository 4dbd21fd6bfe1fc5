#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/tasks/CompletionSource.h"

namespace sv {

using BackendCallback = std::function<void()>;
using ProgressCallback = std::function<void(std::int64_t)>;

// What the backend hub offers its processors.
class IProcessorService {
public:
    virtual ~IProcessorService() = default;

    virtual std::vector<std::string>& ClearList() = 0;
    virtual std::map<std::string, CompletionSource<>>& PromiseMap() = 0;
    virtual std::map<std::string, std::string>& ResponseMap() = 0;
    virtual const std::string& ServerUrl() const = 0;
    virtual const std::string& SessionId() const = 0;
    virtual void SetSessionId(std::string id) = 0;
    virtual std::map<std::string, BackendCallback>& ExtensionMap() = 0;
    // Stores an answer (as JSON) under the command and tells whoever waits for it.
    virtual void SetResponse(const std::string& command, const nlohmann::json& data) = 0;
    virtual void UpdateProgressBar(const std::string& key, std::int64_t progress) = 0;
};

}  // namespace sv
