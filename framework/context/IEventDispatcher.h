#pragma once

#include "platform/ioc/Callback.h"

namespace sv {

// Events by number without values (a context raises ContextEvent::START on launch).
class IEventDispatcher {
public:
    using Listener = Callback<void()>;

    virtual ~IEventDispatcher() = default;

    virtual void AddListener(int eventType, Listener listener) = 0;
    virtual void RemoveListener(int eventType, const CallbackKey& key) = 0;
    virtual bool HasListener(int eventType) const = 0;
    virtual void Dispatch(int eventType) = 0;

    template <class E>
    void Dispatch(E eventType) {
        Dispatch(static_cast<int>(eventType));
    }
};

}  // namespace sv
