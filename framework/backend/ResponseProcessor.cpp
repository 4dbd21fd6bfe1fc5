/*
 * Looks up the stored answer for a command and sorts it three ways: success passes silently, a New
 * code logs a reminder, and any other code logs the whole answer as JSON.
 */
#include "framework/backend/ResponseProcessor.h"

#include <algorithm>
#include <cctype>

#include "framework/backend/BackendServiceFunctions.h"
#include "platform/engine/Debug.h"

namespace sv {

void ResponseProcessor::Execute(std::string command) {
    try {
        _command = std::move(command);
        // A missing or unreadable answer arrives as a default object, unsuccessful with code New,
        // and so takes the reminder branch.
        genericResponse = backendService->GetData<GenericResponseVO>(_command);
        if (genericResponse.success) {
            return;
        }
        if (genericResponse.responseCode == ResponseCode::New) {
            std::string function(BackendCommand::Function(_command));
            // toupper is undefined for negative values, hence the unsigned char parameter.
            std::transform(function.begin(), function.end(), function.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            Debug::Log(function +
                       " request is overrided by a promise ( It is not a bug or problem, just "
                       "reminder )");
            return;
        }
        Debug::Log(nlohmann::json(genericResponse).dump());
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        throw;
    }
}

}  // namespace sv
