/*
 * Turns seconds into the loop's whole milliseconds, and a signal's dispatch into an awaitable
 * task. The panel wait adds its listener before it makes the task, then hands source, listener and
 * token to AwaitFirst, whose frame takes the listener off when it ends.
 */
#include "game/data/utils/CommonUniTasks.h"

#include <cmath>
#include <limits>

#include "platform/tasks/Async.h"

namespace sv {

int CommonUniTasks::ToMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(milliseconds > 0.0f)) {
        return 0;
    }
    // INT_MAX rounds up to 2147483648 as a float, so a value below this bound fits the int cast.
    if (milliseconds >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(milliseconds);
}

Task<> CommonUniTasks::Delay(float time, bool ignoreTime) {
    return Delay(time, CancellationToken::None(), ignoreTime);
}

// A coroutine rather than the loop's wait itself, so that the delay can be tied to an owner.
Task<> CommonUniTasks::Delay(float time, CancellationToken token, bool ignoreTime) {
    co_await Async::Delay(ToMilliseconds(time), std::move(token), ignoreTime);
}

Task<> CommonUniTasks::WaitUntilPanelClosed(Signal<std::string, int>& screenSignalsOnPanelClosed,
                                            std::string panelName, CancellationToken token) {
    CompletionSource<> source;
    const ListenerToken listener = screenSignalsOnPanelClosed.AddListener(
        [source, panelName = std::move(panelName)](const std::string& key, int) mutable {
            if (key == panelName) {
                source.TrySetResult();
            }
        });
    return AwaitFirst(screenSignalsOnPanelClosed, listener, std::move(source), std::move(token));
}

}  // namespace sv
