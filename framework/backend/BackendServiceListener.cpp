#include "framework/backend/BackendServiceListener.h"

#include "framework/backend/BackendServiceFunctions.h"

namespace sv {

void BackendServiceListener::PostConstruct() {
    _processorList.clear();
    for (std::size_t i = 0; i < BackendServiceFunctions::All.size(); ++i) {
        const std::string_view command = BackendServiceFunctions::All[i];
        if (BackendCommand::Group(command) != kListenGroup) {
            continue;
        }
        _processorList.emplace_back(command);
        const auto events = dispatcher.get();
        backendService->Listen(std::string(command),
                               [events, i] { events->Dispatch(static_cast<int>(i)); });
    }
}

}  // namespace sv
