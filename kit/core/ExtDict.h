#pragma once

#include "platform/collections/InsertionOrderedMap.h"

namespace sv {

// Merges of insertion-ordered maps, in place.
class ExtDict {
public:
    // Every entry of `second` is written into `first`: a present key keeps its place and
    // takes the new value, a new key is appended.
    template <class K, class V, class H, class E>
    static void MergeOverride(InsertionOrderedMap<K, V, H, E>& first,
                              const InsertionOrderedMap<K, V, H, E>& second) {
        for (const auto& [key, value] : second) {
            first.Set(key, value);
        }
    }
    // Only the keys `first` lacks are appended.
    template <class K, class V, class H, class E>
    static void MergeNew(InsertionOrderedMap<K, V, H, E>& first,
                         const InsertionOrderedMap<K, V, H, E>& second) {
        for (const auto& [key, value] : second) {
            first.TryAdd(key, value);
        }
    }
};

}  // namespace sv
