#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace sv {

// The members of one kind of component that a system runs or looks through (every animator,
// the enabled cameras ...), kept in the order they joined. Joining and leaving cost O(1):
// a member holds its own slot, leaving empties the slot, and the holes are closed in one
// sweep once they outnumber the members, never while a pass runs.
template <class T>
class ComponentRegistry {
public:
    class Slot;

private:
    struct Entry {
        T* member;
        Slot* slot;
    };

public:
    // Where its member sits. A copied component has not joined, so a copy starts empty.
    class Slot {
    public:
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
        bool joined() const { return index_ != kNone; }

    private:
        friend ComponentRegistry;
        static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
        std::size_t index_ = kNone;
    };

    // Members in joining order; nothing may join or leave while one of these is in use.
    class Iterator {
    public:
        T* operator*() const { return at_->member; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        friend ComponentRegistry;
        Iterator(const Entry* at, const Entry* end) : at_(at), end_(end) { Skip(); }
        void Skip() {
            while (at_ != end_ && at_->member == nullptr) {
                ++at_;
            }
        }
        const Entry* at_;
        const Entry* end_;
    };

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Joins at the end; nothing happens for a member already in.
    void Add(T& member, Slot& slot) {
        if (slot.joined()) {
            return;
        }
        slot.index_ = entries_.size();
        entries_.push_back({&member, &slot});
        ++count_;
    }
    // Leaves; nothing happens for one not in.
    void Remove(Slot& slot) {
        if (!slot.joined()) {
            return;
        }
        entries_[slot.index_] = {nullptr, nullptr};
        slot.index_ = Slot::kNone;
        --count_;
        CloseHolesWhenSparse();
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The member that joined first, or null.
    T* front() const { return empty() ? nullptr : *begin(); }
    Iterator begin() const { return {entries_.data(), entries_.data() + entries_.size()}; }
    Iterator end() const {
        const Entry* end = entries_.data() + entries_.size();
        return {end, end};
    }

    // Calls `visit` on each member that had joined when the pass began and is still in, in
    // joining order. Members may join or leave meanwhile (a callback destroying another);
    // those joining are first visited by the next pass.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Pass pass(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* member = entries_[i].member) {
                visit(*member);
            }
        }
    }

private:
    // Holds the sweep back while it lasts, a throwing visit included.
    class Pass {
    public:
        explicit Pass(ComponentRegistry& registry) : registry_(registry) { ++registry_.passes_; }
        ~Pass() {
            --registry_.passes_;
            registry_.CloseHolesWhenSparse();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        ComponentRegistry& registry_;
    };

    // Amortised O(1) per leave: a sweep runs only after as many leaves as members remain.
    void CloseHolesWhenSparse() {
        const std::size_t holes = entries_.size() - count_;
        if (passes_ > 0 || holes <= count_ || holes < kMinimumSweep) {
            return;
        }
        std::size_t kept = 0;
        for (const Entry& e : entries_) {
            if (e.member != nullptr) {
                e.slot->index_ = kept;
                entries_[kept++] = e;
            }
        }
        entries_.resize(kept);
    }

    static constexpr std::size_t kMinimumSweep = 32;

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    int passes_ = 0;
};

}  // namespace sv
