/*
 * Runs each completion callback once: those added early wait in a list until Complete(), later
 * ones run immediately.
 */
#include "platform/engine/AsyncOperation.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"

namespace sv {
namespace {

void RunCallback(const std::function<void(AsyncOperation&)>& callback, AsyncOperation& op) {
    try {
        callback(op);
    } catch (const std::exception& e) {
        Debug::LogException(e, "AsyncOperation completion");
    }
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (done_) {
        RunCallback(callback, *this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool failed) {
    if (done_) {
        return;
    }
    // The state is set before any callback runs, so callbacks see a finished operation, and one
    // that calls OnCompleted() has its new callback run at once.
    done_ = true;
    failed_ = failed;
    progress_ = 1.0f;
    // One callback throwing does not keep the others from running.
    for (const auto& callback : std::exchange(callbacks_, {})) {
        RunCallback(callback, *this);
    }
}

}  // namespace sv
