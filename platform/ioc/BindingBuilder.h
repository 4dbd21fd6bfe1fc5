#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/ioc/Binding.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/IocException.h"

namespace sv {

class InjectionBinder;

namespace detail {

template <class C>
Injectable* AsInjectable(C* object) {
    if constexpr (std::is_base_of_v<Injectable, C>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<C>) {
        return dynamic_cast<Injectable*>(object);
    } else {
        return nullptr;
    }
}

}  // namespace detail

// The typed side of a binding: knows its key types, so a target or value is checked against
// every key when the binding is made.
template <class... Ks>
class BindingBuilder {
public:
    explicit BindingBuilder(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}

    // A second key on the same binding; add keys before To or ToValue.
    template <class U>
    BindingBuilder<Ks..., U> Bind() {
        binding_->AddKey(KeyOf<U>());
        return BindingBuilder<Ks..., U>(binding_);
    }

    // Each request builds a C with its parameterless constructor (then injects it).
    template <class C>
    BindingBuilder& To() {
        static_assert(CanBuild<C>(),
                      "To<C>: C must be concrete, default-constructible and "
                      "derive from every key type");
        binding_->SetMaker(MakerFor<C>(), true);
        return *this;
    }

    // Constructor injection: the factory builds C from what the asking binder resolves.
    template <class C>
    BindingBuilder& To(std::function<std::shared_ptr<C>(InjectionBinder&)> factory) {
        static_assert((ServesKey<C, Ks>() && ...), "To<C>: C must derive from every key type");
        binding_->SetMaker([factory = std::move(factory)](
                               InjectionBinder& asker) { return InstanceOf<C>(factory(asker)); },
                           true);
        return *this;
    }

    // Hands out `value` as every key's stored form (shared_ptr<C>, C*, or a plain value).
    template <class V>
    BindingBuilder& ToValue(V&& value) {
        static_assert((std::is_constructible_v<Stored<Ks>, const std::remove_cvref_t<V>&> && ...),
                      "ToValue: the value does not convert to every key's form");
        // A shared_ptr made from a raw pointer would own (and later delete) an object that
        // belongs to someone else.
        static_assert(!std::is_pointer_v<std::remove_cvref_t<V>> || (!HoldsShared<Ks>() && ...),
                      "ToValue: bind a shared_ptr, or key the binding by X* for an object owned "
                      "elsewhere");
        Binding::Instance instance;
        instance.views = {std::any(Stored<Ks>(value))...};
        // Shared objects are injected on their first request (unless ToInject(false)); engine
        // objects bound by pointer or handle belong to their scene and are handed out as they are.
        if constexpr (detail::Kind<std::remove_cvref_t<V>>::isShared) {
            instance.injectable = detail::AsInjectable(value.get());
        }
        binding_->SetValue(std::move(instance));
        return *this;
    }

    BindingBuilder& ToSingleton() {
        binding_->ToSingleton();
        return *this;
    }
    BindingBuilder& ToName(BindingName name) {
        binding_->ToName(std::move(name));
        return *this;
    }
    BindingBuilder& CrossContext() {
        binding_->CrossContext();
        return *this;
    }
    BindingBuilder& ToInject(bool inject) {
        binding_->ToInject(inject);
        return *this;
    }

    const std::shared_ptr<Binding>& binding() const { return binding_; }
    operator std::shared_ptr<Binding>() const { return binding_; }

    template <class K>
    static constexpr bool HoldsShared() {
        return !std::is_same_v<typename detail::SharedTarget<Stored<K>>::type, void>;
    }
    template <class C, class K>
    static constexpr bool ServesKey() {
        return detail::Kind<K>::isService && std::is_base_of_v<KeyType<K>, C>;
    }
    template <class C>
    static constexpr bool CanBuild() {
        return std::is_class_v<C> && !std::is_abstract_v<C> && std::is_default_constructible_v<C> &&
               (ServesKey<C, Ks>() && ...);
    }
    template <class C>
    static Binding::Maker MakerFor() {
        return [](InjectionBinder&) { return InstanceOf<C>(std::make_shared<C>()); };
    }

private:
    template <class C>
    static Binding::Instance InstanceOf(const std::shared_ptr<C>& object) {
        if (!object) {
            throw InjectionException("A factory for " + TypeName<C>() + " gave nothing.",
                                     InjectionExceptionType::NOT_INSTANTIABLE);
        }
        Binding::Instance instance;
        instance.views = {std::any(Stored<Ks>(object))...};
        instance.injectable = detail::AsInjectable(object.get());
        return instance;
    }

    std::shared_ptr<Binding> binding_;
};

}  // namespace sv
