#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace sv {

// A list of listeners with tokens, so that removing takes away exactly what was added.
// Listeners added during a raise wait for the next one; removed ones are skipped at once.
// A throwing listener is logged and the others still run.
// Raising allocates nothing: each listener lives in its own node, so one added during a raise
// never moves the one that runs, and one removed during a raise stays (unmarked) until the
// outermost raise is over.
template <class... Args>
class EngineEvent {
public:
    using Listener = std::function<void(Args...)>;

    explicit EngineEvent(std::string name) : name_(std::move(name)) {}
    EngineEvent(const EngineEvent& other)
        : name_(other.name_), entries_(other.LiveCopies()), lastToken_(other.lastToken_) {}
    EngineEvent& operator=(const EngineEvent& other) {
        if (this != &other) {
            EngineEvent copy(other);
            std::swap(name_, copy.name_);
            std::swap(entries_, copy.entries_);
            lastToken_ = copy.lastToken_;
            removed_ = 0;
        }
        return *this;
    }
    ~EngineEvent() = default;

    int Add(Listener listener) {
        entries_.push_back({++lastToken_, std::make_unique<Listener>(std::move(listener))});
        return lastToken_;
    }
    void Remove(int token) {
        if (token == kRemoved) {
            return;
        }
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == token) {
                Drop(it);
                return;
            }
        }
    }
    void Clear() {
        if (raising_ == 0) {
            entries_.clear();
            return;
        }
        for (Entry& e : entries_) {
            if (e.token != kRemoved) {
                e.token = kRemoved;
                ++removed_;
            }
        }
    }
    std::size_t size() const { return entries_.size() - removed_; }

    void Raise(Args... args) {
        const RaiseScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].token == kRemoved) {
                continue;
            }
            try {
                (*entries_[i].listener)(args...);
            } catch (const std::exception& ex) {
                Debug::LogException(ex, name_);
            }
        }
    }

private:
    static constexpr int kRemoved = 0;

    struct Entry {
        int token;
        std::unique_ptr<Listener> listener;
    };

    // Counts nested raises; the outermost one sweeps out what was removed while it ran.
    class RaiseScope {
    public:
        explicit RaiseScope(EngineEvent& event) : event_(event) { ++event_.raising_; }
        ~RaiseScope() {
            if (--event_.raising_ == 0) {
                event_.Sweep();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        EngineEvent& event_;
    };

    void Drop(typename std::vector<Entry>::iterator it) {
        if (raising_ == 0) {
            entries_.erase(it);
            return;
        }
        it->token = kRemoved;
        ++removed_;
    }
    void Sweep() {
        if (removed_ == 0) {
            return;
        }
        std::erase_if(entries_, [](const Entry& e) { return e.token == kRemoved; });
        removed_ = 0;
    }
    std::vector<Entry> LiveCopies() const {
        std::vector<Entry> copies;
        copies.reserve(size());
        for (const Entry& e : entries_) {
            if (e.token != kRemoved) {
                copies.push_back({e.token, std::make_unique<Listener>(*e.listener)});
            }
        }
        return copies;
    }

    std::string name_;
    std::vector<Entry> entries_;
    int lastToken_ = 0;
    std::size_t removed_ = 0;
    int raising_ = 0;
};

}  // namespace sv
