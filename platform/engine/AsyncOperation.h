#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sv {

// The progress of work the engine does over several frames (a scene load or unload, a
// resource request). Shared between the engine and the caller; completes on the main loop.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    // 0 to 1; 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done without doing the work (an unknown scene, for one); the reason was logged.
    bool failed() const { return failed_; }

    // Runs `callback` once the operation is done (at once when it is already done).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Engine side.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete(bool failed = false);

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace sv
