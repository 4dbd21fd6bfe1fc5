/*
 * Builds two fixed kinds of product item and computes the hash that lets items serve as keys.
 */
#include "game/data/meta/ProductItem.h"

namespace sv {

ProductItem ProductItem::Chest(TimedChestType type, ChestOpenPlace openPlace) {
    return {ProductType::Chest, 1, static_cast<std::int32_t>(type),
            std::string(Enum<ChestOpenPlace>::Name(openPlace))};
}

ProductItem ProductItem::NoAds() {
    return {ProductType::RemoveAds, 1, std::nullopt, std::string()};
}

// Mixes the same four fields that operator== compares, so equal items hash alike.
std::size_t ProductItemHash::operator()(const ProductItem& item) const noexcept {
    std::size_t hash = std::hash<std::int32_t>{}(static_cast<std::int32_t>(item.Type));
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<std::int64_t>{}(item.Amount));
    // An absent target mixes in a fixed value instead. Should a real target hash to the same
    // value, equality still tells the two items apart.
    mix(item.Target ? std::hash<std::int32_t>{}(*item.Target) : 0x51u);
    mix(item.StringTarget ? std::hash<std::string>{}(*item.StringTarget) : 0x7fu);
    return hash;
}

}  // namespace sv
