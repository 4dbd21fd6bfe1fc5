/*
 * At construction, filters the command table down to one group and subscribes each match, so a
 * backend push comes out as a numbered dispatcher event.
 */
#include "framework/backend/BackendServiceListener.h"

#include "framework/backend/BackendServiceFunctions.h"

namespace sv {

std::span<const std::string_view> BackendServiceListener::Functions() const {
    return BackendServiceFunctions::All;
}

void BackendServiceListener::PostConstruct() {
    _processorList.clear();
    const auto functions = Functions();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const std::string_view command = functions[i];
        if (BackendCommand::Group(command) != kListenGroup) {
            continue;
        }
        _processorList.emplace_back(command);
        const auto events = dispatcher.get();
        // The number is the place in the whole table, skipped entries included: if only the second
        // command matches, it dispatches 1.
        backendService->Listen(std::string(command),
                               [events, i] { events->Dispatch(static_cast<int>(i)); });
    }
}

}  // namespace sv
