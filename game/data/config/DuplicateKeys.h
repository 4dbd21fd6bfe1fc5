/*
 * Walks a table once, noting the first row that holds each key, and warns about later rows that
 * bring the same key again. Strings are printed in quotes, declared enums by name.
 */
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "game/data/config/ConfigProblems.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace detail {
inline std::string KeyText(const std::string& key) {
    return "\"" + key + "\"";
}
template <DeclaredEnum E>
std::string KeyText(E key) {
    return Enum<E>::ToString(key);
}
}  // namespace detail

// Warns of every row whose key an earlier row already holds, naming both rows:
// "soundList[4].Key: TAP repeats soundList[1]".
template <class Rows, class KeyOf>
void ReportDuplicateKeys(const Rows& rows, std::string_view listName, std::string_view keyField,
                         KeyOf keyOf, FileProblems& problems) {
    using Key = std::decay_t<decltype(keyOf(*rows.begin()))>;
    // Ordered map, so the key type needs a less-than, not a hash.
    std::map<Key, std::size_t> firstRow;
    std::size_t index = 0;
    for (const auto& row : rows) {
        const Key key = keyOf(row);
        // An existing entry stays as it is: with TAP in rows 1, 4 and 6, both warnings point back
        // to row 1.
        const auto [it, added] = firstRow.try_emplace(key, index);
        if (!added) {
            const std::string list(listName);
            problems.Warn(
                list + "[" + std::to_string(index) + "]." + std::string(keyField),
                detail::KeyText(key) + " repeats " + list + "[" + std::to_string(it->second) + "]");
        }
        ++index;
    }
}

}  // namespace sv
