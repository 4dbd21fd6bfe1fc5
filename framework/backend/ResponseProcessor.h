#pragma once

#include <string>

#include "framework/backend/GenericResponseVO.h"
#include "framework/backend/IBackendService.h"
#include "framework/command/MVCCommand.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Reads the stored answer of the command it is run with and reports what it says.
class ResponseProcessor : public MVCCommand<std::string> {
public:
    Inject<IBackendService> backendService{this};

    void Execute(std::string command) override;

    const std::string& Command() const { return _command; }
    GenericResponseVO genericResponse;

private:
    std::string _command = "amazon";
};

}  // namespace sv
