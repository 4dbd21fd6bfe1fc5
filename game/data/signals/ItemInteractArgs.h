#pragma once

#include <string>

#include "platform/ioc/InjectionTraits.h"

namespace sv {

// The player used an item (a drop box, a drop pod, the exchange, the minigun).
struct ItemInteractArgs {
    std::string itemId;
    std::string itemName;
    std::string itemType;
};

template <>
struct IsValueKind<ItemInteractArgs> : std::true_type {};

}  // namespace sv
