/*
 * Holds one injected member: a key made from its declared type and optional name, and the stored
 * value. The InjectSlot base enrols it with the owner, so the injector can walk the slots, resolve
 * each key() and hand the result to Fill without knowing T. Fill checks the value before storing
 * it, and Clear puts the default back. The accessors add no check for an empty member, so read it
 * only between injection and clearing.
 */
#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "platform/ioc/Injectable.h"
#include "platform/ioc/IocException.h"
#include "platform/ioc/TypeName.h"

namespace sv {

// An injected member that registers itself with its owner:
//   Inject<IPlayerModel> playerModel{this};                          // shared_ptr<IPlayerModel>
//   Inject<std::string> sceneName{this};                             // a value
//   Inject<GameObject*> contextView{this, ContextKeys::CONTEXT_VIEW}; // named
// Read it with ->, * or get(); it is empty until the owner has been injected.
template <class T>
class Inject final : public InjectSlot {
    static_assert(!detail::IsEngineObjectByValue<T>,
                  "engine objects (a mediator's view among them) are injected as Ref<T> or T*");

public:
    // KeyOf strips pointer, shared_ptr and Ref, so Inject<X*> and Inject<Ref<X>> look up the same
    // binding when their names match.
    explicit Inject(Injectable* owner, BindingName name = {})
        : InjectSlot(*owner), key_{KeyOf<T>(), std::move(name)} {}
    // Only as part of copying the owner; the copy is empty.
    Inject(const Inject& other) : InjectSlot(other), key_(other.key_) {}
    Inject& operator=(const Inject&) = delete;

    const Stored<T>& get() const { return value_; }

    decltype(auto) operator*() const {
        if constexpr (detail::Kind<T>::isValue) {
            // The parentheses make decltype(auto) deduce a const reference; without them each read
            // would copy the value.
            return (value_);
        } else {
            return *value_;
        }
    }
    auto operator->() const {
        if constexpr (detail::Kind<T>::isValue) {
            return &value_;
        } else if constexpr (std::is_pointer_v<Stored<T>>) {
            return value_;
        } else if constexpr (detail::Kind<T>::isHandle) {
            return value_.operator->();  // throws once the object is gone
        } else {
            return value_.get();
        }
    }

    const BindingKey& key() const override { return key_; }
    std::string MemberTypeName() const override { return TypeName<Stored<T>>(); }

    void Fill(const std::any& value, const Injectable& owner) override {
        // Takes the exact stored form or an engine object's other form: a Ref<GameObject> binding
        // also fills a GameObject* member.
        auto stored = StoredFrom<T>(value);
        if (!stored) {
            throw InjectionException("Injection into " + TypeName(typeid(owner)) +
                                         " failed: the binding of " + key_.ToString() +
                                         " holds a " + TypeName(value.type()) +
                                         " but the member is a " + MemberTypeName() + ".",
                                     InjectionExceptionType::ILLEGAL_BINDING_VALUE);
        }
        // Null pointers, empty functions and empty optionals are refused, while 0 and false pass
        // as real values.
        if (IsNullValue(*stored)) {
            throw InjectionException("Injection into " + TypeName(typeid(owner)) +
                                         " failed: the binding of " + key_.ToString() +
                                         " gave an empty " + MemberTypeName() + ".",
                                     InjectionExceptionType::NULL_VALUE_INJECTION);
        }
        value_ = std::move(*stored);
    }

    // A number goes back to 0 and a pointer to null; a shared_ptr gives up its share of the
    // object.
    void Clear() override { value_ = Stored<T>{}; }

private:
    BindingKey key_;
    Stored<T> value_{};
};

}  // namespace sv
