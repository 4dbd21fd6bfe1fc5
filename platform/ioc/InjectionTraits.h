#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace sv {

using TypeKey = std::type_index;

// Opt-in for plain records that travel by value (payloads such as interaction arguments):
//   template <> struct IsValueKind<InteractionArgs> : std::true_type {};
// Every other class is a service, model or reference record and travels as shared_ptr;
// engine objects travel as X* or as the handle Ref<X>.
template <class T>
struct IsValueKind : std::false_type {};

namespace detail {

template <class T>
struct IsStdValue : std::false_type {};
template <class C, class Tr, class A>
struct IsStdValue<std::basic_string<C, Tr, A>> : std::true_type {};
template <class T, class A>
struct IsStdValue<std::vector<T, A>> : std::true_type {};
template <class S>
struct IsStdValue<std::function<S>> : std::true_type {};
template <class T>
struct IsStdValue<std::optional<T>> : std::true_type {};
template <class A, class B>
struct IsStdValue<std::pair<A, B>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsStdValue<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsStdValue<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct SharedTarget {
    using type = void;
};
template <class T>
struct SharedTarget<std::shared_ptr<T>> {
    using type = T;
};

template <class T, class = void>
struct IsComplete : std::false_type {};
template <class T>
struct IsComplete<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class T>
struct HandleTarget {
    using type = void;
};
template <class T>
struct HandleTarget<Ref<T>> {
    using type = T;
};

// Engine objects belong to their scene, which frees them: they travel as Ref<X> or X*, never
// as a shared_ptr of their own (a type not yet complete cannot be told).
template <class T>
inline constexpr bool IsEngineObjectByValue =
    std::conjunction_v<IsComplete<T>, std::is_base_of<Object, T>>;

// How a key type is looked up and held. One rule for bindings, members and signal values.
template <class T>
struct Kind {
    static_assert(!std::is_reference_v<T> && !std::is_const_v<T>,
                  "injection types are plain types: no references, no const");
    static constexpr bool isShared = !std::is_same_v<typename SharedTarget<T>::type, void>;
    static constexpr bool isHandle = !std::is_same_v<typename HandleTarget<T>::type, void>;
    static constexpr bool isPointer = std::is_pointer_v<T>;
    static constexpr bool isValue = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                    IsStdValue<T>::value || IsValueKind<T>::value;
    static constexpr bool isService =
        !isShared && !isHandle && !isPointer && !isValue && std::is_class_v<T>;

    // The type a binding is named by: X for X, shared_ptr<X>, Ref<X> and X* (see KeyOf).
    using Key = std::conditional_t<
        isShared, typename SharedTarget<T>::type,
        std::conditional_t<
            isHandle, typename HandleTarget<T>::type,
            std::conditional_t<isPointer, std::remove_cv_t<std::remove_pointer_t<T>>, T>>>;
    // The type a binding holds and a member receives.
    using Stored = std::conditional_t<
        isService, std::shared_ptr<T>,
        std::conditional_t<isPointer, std::remove_cv_t<std::remove_pointer_t<T>>*, T>>;
};

}  // namespace detail

template <class T>
using Stored = typename detail::Kind<T>::Stored;

template <class T>
using KeyType = typename detail::Kind<T>::Key;

// Engine objects (X* and Ref<X>) are keyed by the pointer type X*: naming it needs no more than
// a forward declaration of X, so a signal can carry an object its header does not include.
template <class T>
TypeKey KeyOf() {
    if constexpr (detail::Kind<T>::isHandle || detail::Kind<T>::isPointer) {
        return TypeKey(typeid(KeyType<T>*));
    } else {
        return TypeKey(typeid(KeyType<T>));
    }
}

// The stored form of T held by `value`. Engine objects convert between their two forms (X* and
// the handle Ref<X>), so a scene object bound either way reaches members of either kind.
template <class T>
std::optional<Stored<T>> StoredFrom(const std::any& value) {
    if (const auto* stored = std::any_cast<Stored<T>>(&value)) {
        return *stored;
    }
    using Key = KeyType<T>;
    if constexpr (detail::Kind<T>::isHandle) {
        if (const auto* pointer = std::any_cast<Key*>(&value)) {
            return Ref<Key>(*pointer);
        }
    } else if constexpr (detail::Kind<T>::isPointer && std::is_class_v<Key> &&
                         detail::IsComplete<Key>::value) {
        if constexpr (std::is_base_of_v<Object, Key>) {
            if (const auto* handle = std::any_cast<Ref<Key>>(&value)) {
                return handle->get();
            }
        }
    }
    return std::nullopt;
}

// Whether a stored value stands for "nothing": empty pointers, functions and optionals.
template <class S>
bool IsNullValue(const S& value) {
    if constexpr (std::is_pointer_v<S>) {
        return value == nullptr;
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

}  // namespace sv
