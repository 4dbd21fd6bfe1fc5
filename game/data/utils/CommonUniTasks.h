#pragma once

#include <string>
#include <utility>

#include "platform/ioc/Signal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// Small awaitable waits on the main loop: a delay, a screen closing, the next dispatch of a
// signal. Each wait can be given a token or tied to its owner (Task::TieTo): when the token
// is cancelled or the owner goes, the wait leaves its signal and ends cancelled, so whatever
// awaits it never carries on as if it had completed.
class CommonUniTasks {
public:
    // `time` seconds in whole milliseconds, truncated (1.9999 s waits 1999 ms); a negative
    // time waits none. Counts game time, which stands still at a time scale of 0, unless
    // `ignoreTime` asks for real time.
    static Task<> Delay(float time, bool ignoreTime = false);
    // As above; a cancelled token ends the wait cancelled.
    static Task<> Delay(float time, CancellationToken token, bool ignoreTime = false);

    // Until the signal (the screen signals' OnPanelClosed: key, layer) carries exactly
    // `panelName`; other screens closing, on the same layer too, are ignored.
    static Task<> WaitUntilPanelClosed(Signal<std::string, int>& screenSignalsOnPanelClosed,
                                       std::string panelName, CancellationToken token = {});

    // The value of the signal's next dispatch.
    template <class T>
    static Task<Stored<T>> WaitFirstSignal(Signal<T>& signal, CancellationToken token = {}) {
        CompletionSource<Stored<T>> source;
        const ListenerToken listener = signal.AddListener(
            [source](const Stored<T>& value) mutable { source.TrySetResult(value); });
        return AwaitFirst(signal, listener, std::move(source), std::move(token));
    }

    // The pair of values of the signal's next dispatch.
    template <class T, class U>
    static Task<std::pair<Stored<T>, Stored<U>>> WaitFirstSignal(Signal<T, U>& signal,
                                                                 CancellationToken token = {}) {
        CompletionSource<std::pair<Stored<T>, Stored<U>>> source;
        const ListenerToken listener =
            signal.AddListener([source](const Stored<T>& first, const Stored<U>& second) mutable {
                source.TrySetResult(std::pair<Stored<T>, Stored<U>>(first, second));
            });
        return AwaitFirst(signal, listener, std::move(source), std::move(token));
    }

    // Seconds as whole milliseconds, truncated toward zero; 0 for a negative or invalid time.
    static int ToMilliseconds(float seconds);

private:
    // Takes a listener off its signal when the wait ends, however it ends; nothing when the
    // signal has gone first.
    class ListenerScope {
    public:
        ListenerScope(SignalBase& signal, ListenerToken listener)
            : signal_(signal), alive_(signal.lifetime()), listener_(listener) {}
        ~ListenerScope() {
            if (!alive_.expired()) {
                signal_.RemoveListener(listener_);
            }
        }
        ListenerScope(const ListenerScope&) = delete;
        ListenerScope& operator=(const ListenerScope&) = delete;

    private:
        SignalBase& signal_;
        std::weak_ptr<void> alive_;
        ListenerToken listener_;
    };

    // The wait itself: a task of its own, so it can be tied to an owner. The listener is on
    // the signal already; it leaves with this frame.
    template <class R>
    static Task<R> AwaitFirst(SignalBase& signal, ListenerToken listener,
                              CompletionSource<R> source, CancellationToken token) {
        const ListenerScope scope(signal, listener);
        const auto cancellation = token.Register([source]() mutable { source.TrySetCanceled(); });
        co_return co_await source.GetTask();
    }
};

}  // namespace sv
