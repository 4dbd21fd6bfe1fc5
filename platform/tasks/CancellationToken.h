#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sv {

// Shared by a source and its tokens. Main thread only.
class CancellationState {
public:
    using RegistrationId = std::uint64_t;

    bool canceled() const { return canceled_; }
    RegistrationId Register(std::function<void()> callback);
    void Unregister(RegistrationId id);
    // Marks it cancelled and runs the callbacks once, in registration order.
    void Cancel();

private:
    struct Entry {
        RegistrationId id;
        std::function<void()> callback;
    };
    bool canceled_ = false;
    RegistrationId nextId_ = 1;
    std::vector<Entry> callbacks_;
};

// Removes its callback when it goes out of scope (or on Dispose).
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<CancellationState> state,
                                  CancellationState::RegistrationId id);
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();

private:
    std::weak_ptr<CancellationState> state_;
    CancellationState::RegistrationId id_ = 0;
};

// A view of a source's cancellation. The default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> state)
        : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->canceled(); }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    // Throws OperationCanceledException once cancelled.
    void ThrowIfCancellationRequested() const;
    // Runs at once when already cancelled.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<CancellationState> state_;
};

}  // namespace sv
