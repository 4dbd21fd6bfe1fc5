#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace sv {

// A hash map that enumerates in insertion order. Assigning to an existing key keeps its
// position, and the key keeps the form it was first stored with (keys that compare equal
// may still differ, like a triangle's rotated index triples).
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class InsertionOrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (const auto& [k, v] : items) {
            Set(k, v);
        }
    }
    InsertionOrderedMap(const InsertionOrderedMap& other) { *this = other; }
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
        if (this != &other) {
            Clear();
            for (const auto& [k, v] : other) {
                Set(k, v);
            }
        }
        return *this;
    }
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    value_type& front() { return items_.front(); }
    const value_type& front() const { return items_.front(); }
    value_type& back() { return items_.back(); }
    const value_type& back() const { return items_.back(); }

    bool Contains(const K& key) const { return index_.find(key) != index_.end(); }

    V* Find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    // The key as it was first stored.
    const K* FindKey(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->first;
    }
    iterator FindEntry(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }

    // Adds at the end; false (and nothing changed) when the key is present.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }
    // Inserts at the end, or replaces the value in place.
    V& Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return Append(key, std::move(value));
    }
    // The value for key, default-constructed at the end when missing.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) {
            return *existing;
        }
        return Append(key, V{});
    }
    bool Remove(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        items_.erase(it->second);
        index_.erase(it);
        return true;
    }
    iterator Erase(iterator position) {
        index_.erase(position->first);
        return items_.erase(position);
    }
    void Clear() {
        index_.clear();
        items_.clear();
    }

private:
    V& Append(const K& key, V value) {
        items_.emplace_back(key, std::move(value));
        const auto it = std::prev(items_.end());
        index_.emplace(it->first, it);
        return it->second;
    }

    List items_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
};

}  // namespace sv
