#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ioc/BindingKey.h"

namespace sv {

class Injectable;
class InjectionBinder;

enum class BindingType {
    Transient,  // a new instance on every request
    Singleton,  // created on the first request, then kept
    Value,      // hands out the bound object
};

// One binding: one or more key types under one name, and what they resolve to. Made through
// InjectionBinder::Bind; the untyped options can also be set on a binding found later.
class Binding : public std::enable_shared_from_this<Binding> {
public:
    // What a binding hands out: one view per key (the object as each key's stored form) and the
    // object's injectable side, if it has one.
    struct Instance {
        std::vector<std::any> views;
        Injectable* injectable = nullptr;
    };
    using Maker = std::function<Instance(InjectionBinder& asker)>;

    explicit Binding(TypeKey key);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    const std::vector<TypeKey>& keys() const { return keys_; }
    const BindingName& name() const { return name_; }
    BindingType type() const { return type_; }
    bool isCrossContext() const { return crossContext_; }
    bool toInject() const { return toInject_; }
    // A singleton that has been created, or a value binding.
    bool HasInstance() const { return instance_.has_value(); }
    // The binder the binding is registered in, or null once unbound.
    InjectionBinder* home() const { return home_; }

    Binding& ToName(BindingName name);
    Binding& ToSingleton();
    // Moves the binding from the context's own binder into the shared one.
    Binding& CrossContext();
    // false: hand the value out without injecting it.
    Binding& ToInject(bool inject);

    // Builder steps (BindingBuilder calls these with typed makers and values).
    void AddKey(TypeKey key);
    void SetMaker(Maker maker, bool explicitTarget);
    void SetValue(Instance value);

    // The value for `key`, creating and injecting it as the binding's type says; members of a
    // new instance are looked up through `asker`. `scratch` holds a transient result.
    const std::any& Resolve(TypeKey key, InjectionBinder& asker, std::any& scratch);

private:
    friend class InjectionBinder;

    std::size_t IndexOf(TypeKey key) const;
    Instance Build(InjectionBinder& asker);
    const std::any& ResolveSingleton(std::size_t index, InjectionBinder& asker);
    const std::any& ResolveValue(std::size_t index, InjectionBinder& asker);
    void Rekey(const std::function<void()>& change);

    std::vector<TypeKey> keys_;
    BindingName name_;
    BindingType type_ = BindingType::Transient;
    bool crossContext_ = false;
    bool toInject_ = true;
    bool explicitTarget_ = false;
    bool valueInjected_ = false;
    bool building_ = false;
    Maker maker_;
    std::optional<Instance> instance_;
    InjectionBinder* home_ = nullptr;
};

}  // namespace sv
