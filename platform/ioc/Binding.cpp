/*
 * Implements how a binding is configured and how it turns a request into a value. Resolve picks
 * the path by type: a transient is built anew, a singleton is built once and kept in instance_,
 * and a value is injected on its first request and then handed out. New objects go through the
 * maker, then FillMembers, then PostConstruct, with building_ set during the first two steps to
 * detect cycles. Changes to keys or name go through Rekey, so that the binder's registration
 * follows them.
 */
#include "platform/ioc/Binding.h"

#include <algorithm>

#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/IocException.h"

namespace sv {

namespace {

// Marks a binding as being built for as long as the guard lives.
class BuildingGuard {
public:
    explicit BuildingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~BuildingGuard() { flag_ = false; }
    BuildingGuard(const BuildingGuard&) = delete;
    BuildingGuard& operator=(const BuildingGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

Binding::Binding(TypeKey key) : keys_{key} {}

Binding& Binding::ToName(BindingName name) {
    Rekey([&] { name_ = std::move(name); });
    return *this;
}

Binding& Binding::ToSingleton() {
    // A value binding stays a value: ToValue followed by ToSingleton still hands out the bound
    // object and never needs a maker.
    if (type_ != BindingType::Value) {
        type_ = BindingType::Singleton;
    }
    return *this;
}

Binding& Binding::CrossContext() {
    crossContext_ = true;
    if (home_ == nullptr || home_->crossContextBinder() == nullptr) {
        return *this;  // the shared binder itself, or a binder without one
    }
    // The owning pointer and the shared binder are both taken before Deregister, since home_ is
    // null once the binding is unbound.
    const auto self = shared_from_this();
    const auto shared = home_->crossContextBinder();
    home_->Deregister(*this);
    shared->Register(self);
    return *this;
}

Binding& Binding::ToInject(bool inject) {
    toInject_ = inject;
    return *this;
}

void Binding::AddKey(TypeKey key) {
    // A maker or value holds one view per key known when it was made. A key added afterwards could
    // get index 1 while views has just element 0.
    if (explicitTarget_ || instance_) {
        throw InjectionException(
            "Binding of " + TypeName(keys_.front()) + ": add every key before To or ToValue.",
            InjectionExceptionType::ILLEGAL_BINDING_VALUE);
    }
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) {
        return;
    }
    Rekey([&] {
        keys_.push_back(key);
        maker_ = nullptr;  // binding a type to itself only holds for a single key
    });
}

void Binding::SetMaker(Maker maker, bool explicitTarget) {
    maker_ = std::move(maker);
    explicitTarget_ = explicitTarget;
}

void Binding::SetValue(Instance value) {
    instance_ = std::move(value);
    type_ = BindingType::Value;
    // A newly set value has not been injected yet, even if the one before it had been.
    valueInjected_ = false;
}

// The position selects the matching entry in Instance::views; a key that is not listed gives 0 as
// well.
std::size_t Binding::IndexOf(TypeKey key) const {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    return it == keys_.end() ? 0 : static_cast<std::size_t>(it - keys_.begin());
}

const std::any& Binding::Resolve(TypeKey key, InjectionBinder& asker, std::any& scratch) {
    const std::size_t index = IndexOf(key);
    switch (type_) {
        case BindingType::Value:
            return ResolveValue(index, asker);
        case BindingType::Singleton:
            return ResolveSingleton(index, asker);
        case BindingType::Transient:
            break;
    }
    // Nothing is cached for a transient, so its PostConstruct can run straight away. The view
    // moves into the caller's scratch, and the returned reference is good only as long as scratch
    // is left alone; the other two paths return a reference into instance_.
    Instance instance = Build(asker);
    if (instance.injectable != nullptr && toInject_) {
        Injector::PostConstruct(*instance.injectable);
    }
    scratch = std::move(instance.views[index]);
    return scratch;
}

// Constructs and fills the members; PostConstruct is left to the caller so that a singleton
// can be cached first (its PostConstruct may ask for it again).
Binding::Instance Binding::Build(InjectionBinder& asker) {
    // The flag is set while the maker or FillMembers runs. If A has a member B and B has a member
    // A, building A starts B, which asks for A again and ends here.
    if (building_) {
        throw InjectionException("Circular dependency: " + TypeName(keys_.front()) +
                                     " is needed while it is being built.",
                                 InjectionExceptionType::CIRCULAR_DEPENDENCY);
    }
    if (!maker_) {
        throw InjectionException("The binding of " + TypeName(keys_.front()) +
                                     " has no concrete type to build: bind it To a class.",
                                 InjectionExceptionType::NOT_INSTANTIABLE);
    }
    // Placed after the check, because a guard made by a nested request would clear the flag while
    // the outer build is still running. It also clears the flag when the build throws, so a later
    // request can try again.
    BuildingGuard guard(building_);
    Instance instance = maker_(asker);
    if (instance.injectable != nullptr && toInject_) {
        Injector::FillMembers(*instance.injectable, asker);
    }
    return instance;
}

const std::any& Binding::ResolveSingleton(std::size_t index, InjectionBinder& asker) {
    // Once cached, the object is neither built nor injected again, whichever key or asker the
    // request comes with.
    if (instance_) {
        return instance_->views[index];
    }
    Instance built = Build(asker);
    instance_ = std::move(built);
    if (instance_->injectable != nullptr && toInject_) {
        try {
            Injector::PostConstruct(*instance_->injectable);
        } catch (...) {
            // Drops the object whose PostConstruct failed, so the next request builds a new one.
            instance_.reset();
            throw;
        }
    }
    return instance_->views[index];
}

const std::any& Binding::ResolveValue(std::size_t index, InjectionBinder& asker) {
    if (toInject_ && !valueInjected_ && instance_->injectable != nullptr) {
        if (building_) {
            throw InjectionException("Circular dependency: the value of " +
                                         TypeName(keys_.front()) +
                                         " is needed while it is being injected.",
                                     InjectionExceptionType::CIRCULAR_DEPENDENCY);
        }
        {
            // If FillMembers throws, the guard clears building_ and valueInjected_ is still false,
            // so the next request fills the members again.
            BuildingGuard guard(building_);
            Injector::FillMembers(*instance_->injectable, asker);
        }
        // Marked first: its PostConstruct may ask for it again. A failed PostConstruct leaves
        // it empty and not injected, so the next request tries again in full.
        valueInjected_ = true;
        try {
            Injector::PostConstruct(*instance_->injectable);
        } catch (...) {
            valueInjected_ = false;
            Injector::ClearMembers(*instance_->injectable);
            throw;
        }
    }
    return instance_->views[index];
}

// Takes the binding out of its binder under the old keys and name, applies the change, and
// registers it under the new ones. Changing them in place would leave the binder looking it up by
// outdated keys. An unbound binding is just changed.
void Binding::Rekey(const std::function<void()>& change) {
    InjectionBinder* home = home_;
    // Holds the binding alive between Deregister and Register, and is the pointer that Register
    // needs.
    const auto self = home ? shared_from_this() : nullptr;
    if (home) {
        home->Deregister(*this);
    }
    change();
    if (home) {
        home->Register(self);
    }
}

}  // namespace sv
