/*
 * Lets code test for cancellation or be called back when it happens. Tokens share ownership of one
 * state while registrations hold it weakly, so a leftover registration neither keeps the state
 * alive nor fails once it is gone. Ids count up from 1, leaving 0 to mean that a registration
 * holds nothing.
 */
#include "platform/tasks/CancellationToken.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/tasks/OperationCanceledException.h"

namespace sv {

CancellationState::RegistrationId CancellationState::Register(std::function<void()> callback) {
    const RegistrationId id = nextId_++;
    callbacks_.push_back(Entry{id, std::move(callback)});
    return id;
}

void CancellationState::Unregister(RegistrationId id) {
    std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; });
}

void CancellationState::Cancel() {
    if (canceled_) {
        return;
    }
    // Set before the callbacks run, so a callback that calls Cancel again returns at once.
    canceled_ = true;
    // The loop walks a local list, since a callback may register or unregister and so change the
    // member vector.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& entry : callbacks) {
        // One faulty callback must not keep the others from hearing of the cancellation.
        try {
            entry.callback();
        } catch (const std::exception& e) {
            Debug::LogException(e, "Cancellation callback");
        }
    }
}

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<CancellationState> state,
                                                             CancellationState::RegistrationId id)
    : state_(std::move(state)), id_(id) {}

CancellationTokenRegistration::CancellationTokenRegistration(
    CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {
    // With id 0 the moved-from object's destructor does nothing; the callback now belongs to this
    // one.
    other.id_ = 0;
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // Drops the callback held so far, which would otherwise stay registered with no handle
        // left to remove it.
        Dispose();
        state_ = std::move(other.state_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    if (id_ == 0) {
        return;
    }
    if (auto state = state_.lock()) {
        state->Unregister(id_);
    }
    id_ = 0;
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    if (state_->canceled()) {
        // Runs outside any try block, so an exception reaches the caller here, whereas Cancel logs
        // it.
        callback();
        return {};
    }
    const auto id = state_->Register(std::move(callback));
    return CancellationTokenRegistration(state_, id);
}

}  // namespace sv
