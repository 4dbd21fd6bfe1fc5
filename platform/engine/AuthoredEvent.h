#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sv {

// A list of calls wired on a template: each is a target component and what to do to it.
// The targets are handles, so a clone of the template calls the clone's own components;
// a target destroyed since is skipped.
class AuthoredEvent {
public:
    using Operation = std::function<void(Component&)>;

    void Add(const Ref<Component>& target, Operation operation) {
        calls_.push_back({target, std::move(operation)});
    }
    // Typed form: `operation` gets the target as its own class.
    template <class T, class Op>
    void Add(T* target, Op operation) {
        Add(Ref<Component>(target), [op = std::move(operation)](Component& c) {
            op(static_cast<T&>(c));
        });
    }
    void Clear() { calls_.clear(); }
    std::size_t size() const { return calls_.size(); }

    // Runs the calls in the order they were added, on a copy so that a call may change the
    // list; a dead target is passed over.
    void Invoke() const {
        const std::vector<Call> calls = calls_;
        for (const Call& call : calls) {
            if (Component* target = call.target.get(); Object::IsAlive(target)) {
                call.operation(*target);
            }
        }
    }

private:
    struct Call {
        Ref<Component> target;
        Operation operation;
    };
    std::vector<Call> calls_;
};

}  // namespace sv
