#pragma once

#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ioc/ArgumentScope.h"
#include "platform/ioc/Binding.h"
#include "platform/ioc/BindingBuilder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/IocException.h"

namespace sv {

// A context's bindings. A lookup asks this binder first and the shared (cross-context) binder
// second, so a local binding hides a shared one for this context only. Binding the same key and
// name twice in one binder is a conflict: lookups of that key throw CONFLICT_IN_BINDER until it
// is unbound. Bindings hold what they hand out; a context breaks the cycles it makes (the binder
// bound into itself, singletons that hold the binder) with UnbindAll when it is removed.
class InjectionBinder {
public:
    explicit InjectionBinder(std::shared_ptr<InjectionBinder> crossContextBinder = nullptr);
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;
    ~InjectionBinder();

    // Bind<IFoo>().To<Foo>().ToSingleton(); Bind<int>().ToName("x").ToValue(3); ...
    // With no target, a concrete T is bound to itself.
    template <class T>
    BindingBuilder<T> Bind() {
        auto binding = std::make_shared<Binding>(KeyOf<T>());
        if constexpr (BindingBuilder<T>::template CanBuild<KeyType<T>>()) {
            binding->SetMaker(BindingBuilder<T>::template MakerFor<KeyType<T>>(), false);
        }
        Register(binding);
        return BindingBuilder<T>(std::move(binding));
    }

    // The binding of a key here, else in the shared binder; null when there is none.
    std::shared_ptr<Binding> GetBinding(const BindingKey& key) const;
    template <class T>
    std::shared_ptr<Binding> GetBinding(const BindingName& name = {}) const {
        return GetBinding(KeyFor<T>(name));
    }

    // The instance of a binding (created and injected on demand). Throws NULL_BINDING when
    // neither binder has one.
    template <class T>
    Stored<T> GetInstance(const BindingName& name = {}) {
        const BindingKey key = KeyFor<T>(name);
        std::any scratch;
        const std::any* value = Resolve(key, nullptr, scratch);
        if (value == nullptr) {
            throw InjectionException("InjectionBinder has no binding of " + key.ToString() + ".",
                                     InjectionExceptionType::NULL_BINDING);
        }
        if (auto stored = StoredFrom<T>(*value)) {
            return std::move(*stored);
        }
        throw InjectionException("The binding of " + key.ToString() + " holds a " +
                                     TypeName(value->type()) + ", not a " + TypeName<Stored<T>>() +
                                     ".",
                                 InjectionExceptionType::ILLEGAL_BINDING_VALUE);
    }

    // Removes local bindings only; shared bindings stay for the other contexts.
    void Unbind(const BindingKey& key);
    template <class T>
    void Unbind(const BindingName& name = {}) {
        Unbind(KeyFor<T>(name));
    }
    void Unbind(const std::shared_ptr<Binding>& binding);
    void UnbindAll();

    // Member injection through this binder, with an optional overlay for the one object.
    void Inject(Injectable& target, const ArgumentScope* overlay = nullptr) {
        Injector::Inject(target, *this, overlay);
    }
    void Uninject(Injectable& target) { Injector::Uninject(target); }

    // The value for a key: overlay, then own bindings, then shared; null when unbound.
    const std::any* Resolve(const BindingKey& key, const ArgumentScope* overlay, std::any& scratch);

    const std::shared_ptr<InjectionBinder>& crossContextBinder() const {
        return crossContextBinder_;
    }
    void SetCrossContextBinder(std::shared_ptr<InjectionBinder> binder);
    // Every binding registered here (each once), in no particular order.
    std::vector<std::shared_ptr<Binding>> LocalBindings() const;

private:
    friend class Binding;

    std::shared_ptr<Binding> FindLocal(const BindingKey& key) const;
    void Register(const std::shared_ptr<Binding>& binding);
    void Deregister(Binding& binding);

    std::unordered_map<BindingKey, std::vector<std::shared_ptr<Binding>>, BindingKeyHash> bindings_;
    std::shared_ptr<InjectionBinder> crossContextBinder_;
};

}  // namespace sv
