#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace sv {

// Dictionary and sequence helpers shared by every subsystem.
class CollectionExtensions {
public:
    // Appends to the key's list, creating an empty list for an absent key first.
    template <class Map, class Key, class Value>
    static void AddToList(Map& map, const Key& key, Value&& value) {
        map[key].push_back(std::forward<Value>(value));
    }

    // Adds to the key's sum; an absent key starts at the amount.
    template <class Map, class Key>
    static void AddToSum(Map& map, const Key& key, std::int32_t amount) {
        map[key] += amount;
    }

    // (index, element) of the smallest function value, the first of equals; a value that is
    // not below the largest finite float (infinity, NaN) is never chosen; (-1, {}) when none.
    template <class Range, class Function>
    static auto MinBy(const Range& range, Function function) {
        using Element = std::remove_cvref_t<decltype(*std::begin(range))>;
        std::pair<std::int32_t, Element> best{-1, Element{}};
        float bound = std::numeric_limits<float>::max();
        std::int32_t index = 0;
        for (const auto& element : range) {
            const float value = function(element);
            if (value < bound) {
                best = {index, element};
                bound = value;
            }
            ++index;
        }
        return best;
    }

    // A lazy sequence: the element first, then the range's elements; nothing is read until
    // it is walked, and the range must outlive the walk.
    template <class T, class Range>
    class ConcatView {
    public:
        ConcatView(T first, const Range& rest) : first_(std::move(first)), rest_(&rest) {}

        class iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using RestIterator = decltype(std::begin(std::declval<const Range&>()));

            iterator() = default;
            iterator(const ConcatView* view, bool atFirst, RestIterator rest)
                : view_(view), atFirst_(atFirst), rest_(rest) {}

            const T& operator*() const { return atFirst_ ? view_->first_ : *rest_; }
            iterator& operator++() {
                if (atFirst_) {
                    atFirst_ = false;
                } else {
                    ++rest_;
                }
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++*this;
                return old;
            }
            bool operator==(const iterator& other) const {
                return atFirst_ == other.atFirst_ && (atFirst_ || rest_ == other.rest_);
            }

        private:
            const ConcatView* view_ = nullptr;
            bool atFirst_ = false;
            RestIterator rest_{};
        };

        iterator begin() const { return iterator(this, true, std::begin(*rest_)); }
        iterator end() const { return iterator(this, false, std::end(*rest_)); }

    private:
        T first_;
        const Range* rest_;
    };

    template <class T, class Range>
    static ConcatView<T, Range> Concat(T first, const Range& rest) {
        return ConcatView<T, Range>(std::move(first), rest);
    }
};

}  // namespace sv
