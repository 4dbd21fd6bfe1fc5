#pragma once

#include <cstdint>
#include <vector>

namespace sv {

class ListExtensions {
public:
    // The element at `index`; false and the default value for a missing or empty list or an
    // index outside it.
    template <class T>
    static bool GetByIndex(const std::vector<T>* list, std::int32_t index, T& value) {
        if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
            value = T{};
            return false;
        }
        value = (*list)[static_cast<std::size_t>(index)];
        return true;
    }
    template <class T>
    static bool GetByIndex(const std::vector<T>& list, std::int32_t index, T& value) {
        return GetByIndex(&list, index, value);
    }
};

}  // namespace sv
