#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace sv {

// A list of listeners with tokens, so that removing takes away exactly what was added.
// Listeners added during a raise wait for the next one; removed ones are skipped at once.
// A throwing listener is logged and the others still run.
template <class... Args>
class EngineEvent {
public:
    using Listener = std::function<void(Args...)>;

    explicit EngineEvent(std::string name) : name_(std::move(name)) {}

    int Add(Listener listener) {
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }
    void Remove(int token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }

    void Raise(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!Contains(e.token)) {
                continue;
            }
            try {
                e.listener(args...);
            } catch (const std::exception& ex) {
                Debug::LogException(ex, name_);
            }
        }
    }

private:
    struct Entry {
        int token;
        Listener listener;
    };
    bool Contains(int token) const {
        for (const Entry& e : listeners_) {
            if (e.token == token) {
                return true;
            }
        }
        return false;
    }

    std::string name_;
    std::vector<Entry> listeners_;
    int lastToken_ = 0;
};

}  // namespace sv
