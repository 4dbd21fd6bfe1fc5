#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Lifecycle.h"

namespace sv {

// Delivers one kind of UI event to a handler object.
class ExecuteEvents {
public:
    // A component of `go` that implements H and is active.
    template <class H>
    static bool HasHandler(const GameObject& go) {
        for (H* h : go.GetComponents<H>()) {
            if (Usable(h)) {
                return true;
            }
        }
        return false;
    }

    // The first object from `go` up through its ancestors with an active H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr;
             t = t->parent()) {
            if (HasHandler<H>(*t->gameObject())) {
                return t->gameObject();
            }
        }
        return nullptr;
    }

    // Calls `call` on every active H of `go`; an exception is logged and the rest still run.
    template <class H, class F>
    static bool Execute(GameObject* go, std::string_view name, F&& call) {
        if (go == nullptr || !go->activeInHierarchy()) {
            return false;
        }
        bool handled = false;
        for (H* h : go->GetComponents<H>()) {
            if (!Usable(h)) {
                continue;
            }
            handled = true;
            Lifecycle::Guard(*dynamic_cast<Component*>(h), name, [&] { call(*h); });
        }
        return handled;
    }

    // Execute on the first handler object up from `go`; gives that object, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, std::string_view name, F&& call) {
        GameObject* handler = GetEventHandler<H>(go);
        Execute<H>(handler, name, std::forward<F>(call));
        return handler;
    }

private:
    template <class H>
    static bool Usable(H* handler) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component == nullptr || !component->gameObject()->activeInHierarchy()) {
            return false;
        }
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        return behaviour == nullptr || behaviour->enabled();
    }
};

}  // namespace sv
