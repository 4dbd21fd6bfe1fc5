#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace sv {

// Where one level context's build tells the launch that asked for it how it went. The level
// scene loads frames after the launch, so the build's failure can come long after the launch
// step returned; each level context has its own report, so nothing reaches the next visit.
class LevelInitializationReport {
public:
    using FailureListener = std::function<void(const std::string& failure)>;

    // Hears every failure of the build from now on.
    void OnFailure(FailureListener listener) { listener_ = std::move(listener); }

    // The build failed (and recovered as far as it could) for `failure`.
    void Fail(const std::string& failure) {
        failure_ = failure;
        if (listener_) {
            listener_(failure);
        }
    }

    // The last failure of the build, empty while none came.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    FailureListener listener_;
    std::optional<std::string> failure_;
};

}  // namespace sv
