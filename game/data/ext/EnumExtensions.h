#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/store/EnumTable.h"

namespace sv {

class EnumExtensions {
public:
    // The next declared value by number, wrapping from the last to the first; a number that
    // is not declared gives the first.
    template <DeclaredEnum E>
    static E Next(E value) {
        const auto number = static_cast<std::int64_t>(Enum<E>::ToNumber(value));
        const auto entries = Enum<E>::Entries();
        std::int64_t first = entries.front().number;
        std::optional<std::int64_t> next;
        for (const EnumEntry& entry : entries) {
            first = std::min(first, entry.number);
            if (entry.number > number && (!next || entry.number < *next)) {
                next = entry.number;
            }
        }
        return Enum<E>::FromNumber(Enum<E>::IsDefined(value) && next ? *next : first);
    }
};

}  // namespace sv
