#pragma once

#include <map>

#include "framework/context/IEventDispatcher.h"
#include "platform/ioc/ListenerList.h"

namespace sv {

// Listener lists by event number; a dispatch calls the list as it stood when it began.
class EventDispatcher : public IEventDispatcher {
public:
    void AddListener(int eventType, Listener listener) override;
    void RemoveListener(int eventType, const CallbackKey& key) override;
    bool HasListener(int eventType) const override;
    void Dispatch(int eventType) override;
    using IEventDispatcher::Dispatch;

private:
    std::map<int, ListenerList<Listener>> listeners_;
};

}  // namespace sv
