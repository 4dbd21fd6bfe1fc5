#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/ProductType.h"
#include "game/data/enums/TimedChestType.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// Every reward, price and grant of the meta-game. A dictionary key: items built from the
// same catalogue entry compare equal; a missing Target differs from Target 0, and a null
// StringTarget from an empty one.
struct ProductItem {
    ProductType Type = ProductType::None;
    std::int64_t Amount = 0;
    std::optional<std::int32_t> Target;
    std::optional<std::string> StringTarget;

    bool operator==(const ProductItem&) const = default;

    // (Chest, 1, the chest type's number, the open place's name).
    static ProductItem Chest(TimedChestType type, ChestOpenPlace openPlace);
    // (RemoveAds, 1, no target, "").
    static ProductItem NoAds();

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Amount", Amount);
        v("Target", Target);
        v("StringTarget", StringTarget);
    }
};

struct ProductItemHash {
    std::size_t operator()(const ProductItem& item) const noexcept;
};

// A value record: travels by value in signals and injection.
template <>
struct IsValueKind<ProductItem> : std::true_type {};

}  // namespace sv

template <>
struct std::hash<sv::ProductItem> : sv::ProductItemHash {};
