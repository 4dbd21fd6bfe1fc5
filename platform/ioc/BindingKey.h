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

struct BindingKeyHash {
    std::size_t operator()(const BindingKey& key) const {
        return key.type.hash_code() * 31u ^ std::hash<std::string>{}(key.name.text());
    }
};

template <class T>
BindingKey KeyFor(const BindingName& name = {}) {
    return BindingKey{KeyOf<T>(), name};
}

}  // namespace sv
