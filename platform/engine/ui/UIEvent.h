#pragma once

#include <string>
#include <utility>

#include "platform/engine/EngineEvent.h"

namespace sv {

// A widget's event (a click, a new value). Listeners come back as tokens so that removing
// takes away exactly what was added. A copy (a cloned widget) keeps the listeners: ones that
// capture Ref handles into the cloned hierarchy are turned to the clone's own objects.
template <class... Args>
class UIEvent {
public:
    using Listener = typename EngineEvent<Args...>::Listener;

    UIEvent() : event_("UI event") {}

    int AddListener(Listener listener) { return event_.Add(std::move(listener)); }
    void RemoveListener(int token) { event_.Remove(token); }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t listenerCount() const { return event_.size(); }
    void Invoke(Args... args) { event_.Raise(std::forward<Args>(args)...); }

private:
    EngineEvent<Args...> event_;
};

}  // namespace sv
