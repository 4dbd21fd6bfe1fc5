#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sv {

// Ends its listener's subscription when it goes away (or on Disconnect), so a listener that
// lives in a level object can never be called after the level is gone, while the event's
// owner (the player's wallet) lives on. Safe to outlive the event.
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~EventConnection() { Disconnect(); }
    EventConnection(EventConnection&& other) noexcept : disconnect_(std::move(other.disconnect_)) {
        other.disconnect_ = nullptr;
    }
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::move(other.disconnect_);
            other.disconnect_ = nullptr;
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;

    void Disconnect() {
        if (disconnect_) {
            auto disconnect = std::move(disconnect_);
            disconnect_ = nullptr;
            disconnect();
        }
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

// A run-time event of a value record. Its listeners are never copied with the record: a copy
// starts with none. Raising it calls the listeners connected when the raise began; one
// disconnected meanwhile is skipped.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept : Event() {}
    Event& operator=(Event&&) noexcept { return *this; }

    [[nodiscard]] EventConnection Connect(Listener listener) {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<State> weak = state_;
        return EventConnection([weak, id] {
            if (auto state = weak.lock()) {
                auto& entries = state->entries;
                entries.erase(std::remove_if(entries.begin(), entries.end(),
                                             [id](const Entry& e) { return e.id == id; }),
                              entries.end());
            }
        });
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = state_->entries;
        for (const Entry& entry : snapshot) {
            if (IsConnected(entry.id)) {
                (*entry.listener)(args...);
            }
        }
    }

    std::size_t listenerCount() const { return state_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
    };

    bool IsConnected(std::uint64_t id) const {
        return std::any_of(state_->entries.begin(), state_->entries.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    std::shared_ptr<State> state_;
};

}  // namespace sv
