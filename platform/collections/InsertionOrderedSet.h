/*
 * Pairs a list, which holds the elements in order, with a hash index from each element to its list
 * node, so lookup and removal need no walk through the list. Every change must touch both
 * containers, or the index would point at dead nodes. List nodes do not move, so iterators to
 * other elements survive an add or a removal.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>

namespace sv {

// A hash set that enumerates in insertion order; an element keeps the form it was first
// added with.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class InsertionOrderedSet {
public:
    using List = std::list<T>;
    using iterator = typename List::const_iterator;
    using const_iterator = typename List::const_iterator;

    InsertionOrderedSet() = default;
    InsertionOrderedSet(std::initializer_list<T> items) {
        for (const auto& item : items) {
            Add(item);
        }
    }
    // Rebuilt through Add(), because a copied index would hold iterators into the other set's
    // list.
    InsertionOrderedSet(const InsertionOrderedSet& other) { *this = other; }
    InsertionOrderedSet& operator=(const InsertionOrderedSet& other) {
        if (this != &other) {
            Clear();
            for (const auto& item : other) {
                Add(item);
            }
        }
        return *this;
    }
    // Moving a list keeps its nodes, so the moved index still points at the right elements.
    InsertionOrderedSet(InsertionOrderedSet&&) noexcept = default;
    InsertionOrderedSet& operator=(InsertionOrderedSet&&) noexcept = default;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // front() and back() need a non-empty set.
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }

    bool Contains(const T& item) const { return index_.find(item) != index_.end(); }
    // The element as it was first added.
    const T* Find(const T& item) const {
        const auto it = index_.find(item);
        return it == index_.end() ? nullptr : &*it->second;
    }
    // False when an equal element is already present.
    bool Add(const T& item) {
        if (Contains(item)) {
            return false;
        }
        // The list comes first, since the index stores an iterator to the new node.
        items_.push_back(item);
        const auto it = std::prev(items_.end());
        index_.emplace(*it, it);
        return true;
    }
    bool Remove(const T& item) {
        const auto it = index_.find(item);
        if (it == index_.end()) {
            return false;
        }
        items_.erase(it->second);
        // Erasing by iterator does not read `item` again, which matters if it refers to the
        // element just destroyed.
        index_.erase(it);
        return true;
    }
    const_iterator Erase(const_iterator position) {
        // The index goes first because its lookup reads *position, which the list erase destroys.
        // `position` must not be end().
        index_.erase(*position);
        return items_.erase(position);
    }
    void Clear() {
        index_.clear();
        items_.clear();
    }

private:
    List items_;
    std::unordered_map<T, typename List::iterator, Hash, Eq> index_;
};

}  // namespace sv
