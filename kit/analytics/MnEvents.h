#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sv {

// One ad event: listeners by token.
class MnEvent {
public:
    using Listener = std::function<void(bool)>;
    using Token = std::uint64_t;

    Token Add(Listener listener) {
        listeners_.emplace_back(++next_, std::move(listener));
        return next_;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
    }
    // Listeners added while raising wait for the next raise.
    void Raise(bool result) const {
        const auto listeners = listeners_;
        for (const auto& [token, listener] : listeners) {
            listener(result);
        }
    }
    void Clear() { listeners_.clear(); }

private:
    Token next_ = 0;
    std::vector<std::pair<Token, Listener>> listeners_;
};

// The kit's ad event bus: the ad units raise these when a full-screen ad closes.
class MnEvents {
public:
    static MnEvent& OnClose_Interstitial() { return interstitial_; }
    static MnEvent& OnClose_Rewarded() { return rewarded_; }
    static void Reset() {
        interstitial_.Clear();
        rewarded_.Clear();
    }

private:
    static inline MnEvent interstitial_;
    static inline MnEvent rewarded_;
};

}  // namespace sv
