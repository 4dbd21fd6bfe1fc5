#pragma once

#include <string>

namespace sv {

class IProcessorService;

// Handles the requests of one command or command group for the backend hub.
class IRequestProcessor {
public:
    virtual ~IRequestProcessor() = default;

    // The hub that owns the processor; it outlives its processors.
    virtual void SetService(IProcessorService* service) = 0;
    virtual void Process(const std::string& command, const std::string& data) = 0;
    // The command or group the processor is registered under.
    virtual const std::string& Command() const = 0;
};

}  // namespace sv
