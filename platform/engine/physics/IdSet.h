#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace sv {

// A set of small dense ids that hands them back in ascending order and empties itself on the
// way: a query collects what it found in any order and reports it by id without sorting.
class IdSet {
public:
    void Add(int id) { AddIf(id, true); }

    // Room for every id below `count`, so that AddAll and AddIfReserved need not check.
    void Reserve(std::size_t count) {
        const std::size_t words = (count + 63) / 64;
        if (words_.size() < words) {
            words_.resize(words, 0u);
        }
    }
    // Ids below the reserved count, all at once; the range is kept in registers on the way.
    void AddAll(std::span<const int> ids) {
        std::uint64_t* const words = words_.data();
        std::uint32_t lo = lo_;
        std::uint32_t hi = hi_;
        for (const int id : ids) {
            const auto word = static_cast<std::uint32_t>(id) >> 6;
            words[word] |= std::uint64_t{1} << (static_cast<unsigned>(id) & 63u);
            lo = word < lo ? word : lo;
            hi = word + 1 > hi ? word + 1 : hi;
        }
        lo_ = lo;
        hi_ = hi;
    }

    // Adds `id` when `keep` holds, without a branch on it.
    void AddIf(int id, bool keep) {
        const auto word = static_cast<std::size_t>(id) >> 6;
        if (word >= words_.size()) {
            words_.resize(word + 1, 0u);
        }
        words_[word] |= std::uint64_t{keep} << (static_cast<unsigned>(id) & 63u);
        const auto at = static_cast<std::uint32_t>(word);
        lo_ = at < lo_ ? at : lo_;
        hi_ = at + 1 > hi_ ? at + 1 : hi_;
    }

    // Calls `visit(id)` for each id, smallest first, and leaves the set empty.
    template <class Visit>
    void Drain(Visit&& visit) {
        for (std::size_t w = lo_; w < hi_; ++w) {
            std::uint64_t bits = words_[w];
            words_[w] = 0u;
            while (bits != 0u) {
                visit(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
                bits &= bits - 1u;
            }
        }
        lo_ = UINT32_MAX;
        hi_ = 0;
    }

    void Clear() {
        words_.clear();
        lo_ = UINT32_MAX;
        hi_ = 0;
    }

private:
    std::vector<std::uint64_t> words_;
    // The range of words in use, of a type the words cannot alias, so that a loop of adds
    // keeps it in registers.
    std::uint32_t lo_ = UINT32_MAX;
    std::uint32_t hi_ = 0;
};

}  // namespace sv
