#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/ioc/BindingName.h"
#include "platform/ioc/InjectionTraits.h"
#include "platform/ioc/TypeName.h"

namespace sv {

// What a binding is found by: a key type and an optional name.
struct BindingKey {
    TypeKey type;
    BindingName name;

    bool operator==(const BindingKey&) const = default;

    // "sv::IPlayerModel" or "sv::IPlayerModel (name: CONTEXT)" for error texts.
    std::string ToString() const {
        return name.empty() ? TypeName(type) : TypeName(type) + " (name: " + name.text() + ")";
    }
};

// Hashes a type by the address of its name: one program, one name per type, and no walk over
// the mangled text on every lookup. Equality still compares the types themselves.
struct BindingKeyHash {
    std::size_t operator()(const BindingKey& key) const {
        const std::size_t typeHash = std::hash<const void*>{}(key.type.name());
        return key.name.empty() ? typeHash
                                : typeHash * 31u ^ std::hash<std::string>{}(key.name.text());
    }
};

template <class T>
BindingKey KeyFor(const BindingName& name = {}) {
    return BindingKey{KeyOf<T>(), name};
}

}  // namespace sv
