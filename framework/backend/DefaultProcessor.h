#pragma once

#include <string>

#include "framework/backend/IProcessorService.h"
#include "framework/backend/IRequestProcessor.h"

namespace sv {

// Notes each request it is given as a socket command; it answers nothing.
class DefaultProcessor : public IRequestProcessor {
public:
    void SetService(IProcessorService* service) override { Service = service; }
    void Process(const std::string& command, const std::string& data) override;
    const std::string& Command() const override { return _command; }

    IProcessorService* Service = nullptr;

private:
    std::string _command = "default";
};

}  // namespace sv
