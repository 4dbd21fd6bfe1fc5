#include "framework/backend/DefaultProcessor.h"

#include "platform/engine/Debug.h"

namespace sv {

void DefaultProcessor::Process(const std::string& command, const std::string& data) {
    _command = "socket_" + command;
    if (Service != nullptr) {
        Service->ClearList().push_back(_command);
    }
    // Payloads can carry credentials: their size only.
    Debug::Log("------>   command: " + command + " | data: " + std::to_string(data.size()) +
               " bytes");
}

}  // namespace sv
