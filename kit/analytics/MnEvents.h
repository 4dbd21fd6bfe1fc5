#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"
#include "kit/core/KitObject.h"

namespace sv {

// One ad event: listeners by token. Raising one with no listener does nothing.
template <class... Args>
class MnEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Listener listener) {
        listeners_.emplace_back(++next_, std::move(listener));
        return next_;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
    }
    // Listeners added while raising wait for the next raise.
    void Raise(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [token, listener] : listeners) {
            listener(args...);
        }
    }
    std::size_t size() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    Token next_ = 0;
    std::vector<std::pair<Token, Listener>> listeners_;
};

// A caller's completion callback kept by an ad unit until its ad ends: taken (and emptied)
// by the first raise of the matching close or result, so it runs at most once.
class MnOneShot {
public:
    using Callback = std::function<void(bool)>;

    void Set(Callback callback) { callback_ = std::move(callback); }
    bool IsSet() const { return static_cast<bool>(callback_); }
    void Fire(bool value) {
        if (!callback_) {
            return;
        }
        const Callback taken = std::move(callback_);
        callback_ = nullptr;
        taken(value);
    }
    void Clear() { callback_ = nullptr; }

private:
    Callback callback_;
};

// The kit's ad event bus: the kit's ad units raise these, other kit modules listen.
class MnEvents {
public:
    static MnEvent<bool>& OnReady_AppOpen() { return s().readyAppOpen; }
    static MnEvent<>& OnStart_AppOpen() { return s().startAppOpen; }
    static MnEvent<>& OnClick_AppOpen() { return s().clickAppOpen; }
    static MnEvent<bool>& OnClose_AppOpen() { return s().closeAppOpen; }
    static MnEvent<bool>& OnReady_Interstitial() { return s().readyInterstitial; }
    static MnEvent<>& OnStart_Interstitial() { return s().startInterstitial; }
    static MnEvent<>& OnClick_Interstitial() { return s().clickInterstitial; }
    static MnEvent<bool>& OnClose_Interstitial() { return s().closeInterstitial; }
    static MnEvent<bool>& OnReady_Rewarded() { return s().readyRewarded; }
    static MnEvent<>& OnStart_Rewarded() { return s().startRewarded; }
    static MnEvent<>& OnClick_Rewarded() { return s().clickRewarded; }
    static MnEvent<bool>& OnClose_Rewarded() { return s().closeRewarded; }
    static MnEvent<bool>& OnResult_Rewarded() { return s().resultRewarded; }
    static MnEvent<bool>& OnVisible_Banner() { return s().visibleBanner; }
    static MnEvent<>& OnClick_Banner() { return s().clickBanner; }
    static MnEvent<bool>& OnVisible_MRec() { return s().visibleMRec; }
    static MnEvent<>& OnClick_MRec() { return s().clickMRec; }

    static MnOneShot& OnClose_OpenApp_Custom() { return s().closeOpenAppCustom; }
    static MnOneShot& OnClose_Interstitial_Custom() { return s().closeInterstitialCustom; }
    static MnOneShot& OnClose_Rewarded_Custom() { return s().closeRewardedCustom; }
    static MnOneShot& OnResult_Rewarded_Custom() { return s().resultRewardedCustom; }

    // Hangs the start-up step (the one-shot forwarders) on the kit's earliest hook.
    static void Register();
    static Task<> InitAfterAssembliesLoaded(KitObject value);
    // Every listener and callback gone (tests).
    static void Reset() { s() = Bus{}; }

private:
    struct Bus {
        MnEvent<bool> readyAppOpen;
        MnEvent<> startAppOpen;
        MnEvent<> clickAppOpen;
        MnEvent<bool> closeAppOpen;
        MnEvent<bool> readyInterstitial;
        MnEvent<> startInterstitial;
        MnEvent<> clickInterstitial;
        MnEvent<bool> closeInterstitial;
        MnEvent<bool> readyRewarded;
        MnEvent<> startRewarded;
        MnEvent<> clickRewarded;
        MnEvent<bool> closeRewarded;
        MnEvent<bool> resultRewarded;
        MnEvent<bool> visibleBanner;
        MnEvent<> clickBanner;
        MnEvent<bool> visibleMRec;
        MnEvent<> clickMRec;
        MnOneShot closeOpenAppCustom;
        MnOneShot closeInterstitialCustom;
        MnOneShot closeRewardedCustom;
        MnOneShot resultRewardedCustom;
    };
    static Bus& s() {
        static Bus bus;
        return bus;
    }
};

}  // namespace sv
