#include "kit/core/MnThread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/ActionQueue.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// Never destroyed: producer threads may still append while the process exits.
ActionQueue& Queue() {
    static auto* queue = new ActionQueue("MnThread");
    return *queue;
}

void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Debug::LogException(e, "MnThread");
    } catch (...) {
        Debug::LogError("MnThread: unknown error");
    }
}

// The kit's one thread for work off the main thread: started by the first action, runs the
// actions in order, and ends when joined once everything queued has run.
class Worker {
public:
    void Post(std::function<void()> action) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
        if (!thread_.joinable() && !joining_) {
            thread_ = std::thread([this] { Loop(); });
        }
        wake_.notify_one();
    }

    void Join() {
        std::thread ending;
        {
            std::lock_guard lock(mutex_);
            joining_ = true;
            ending = std::move(thread_);
        }
        wake_.notify_one();
        if (ending.joinable()) {
            ending.join();
        }
        std::lock_guard lock(mutex_);
        joining_ = false;
    }

    void Clear() {
        std::deque<std::function<void()>> dropped;
        std::lock_guard lock(mutex_);
        dropped.swap(actions_);
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return joining_ || !actions_.empty(); });
            if (actions_.empty()) {
                return;  // joining, and nothing is left to run
            }
            const std::function<void()> action = std::move(actions_.front());
            actions_.pop_front();
            lock.unlock();
            RunGuarded(action);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> actions_;
    bool joining_ = false;
    std::thread thread_;
};

// Never destroyed, like the queue: producers may still post while the process exits.
Worker& TheWorker() {
    static auto* worker = new Worker();
    return *worker;
}

}  // namespace

void MnThread::ExecuteInThread(std::function<void()> call, bool useMainThread, int /*priority*/) {
    if (!call) {
        return;
    }
    if (!useMainThread) {
        TheWorker().Post(std::move(call));
        return;
    }
    Queue().Post(std::move(call));
}

void MnThread::Register() {
    VantrellApp::InitAfterSceneLoad().Register(true, &MnThread::InitAfterSceneLoad,
                                               ViewCore::ConstClient, -10, false);
}

Task<> MnThread::InitAfterSceneLoad(KitObject) {
    ExtTask::Skip(AsyncUpdate());
    return ExtTask::WaitInstant();
}

Task<> MnThread::AsyncUpdate() {
    while (!Application::isQuitRequested()) {
        co_await Async::NextFrame();
        Drain();
    }
}

void MnThread::Drain() {
    Queue().Drain();
}

std::size_t MnThread::PendingCount() {
    return Queue().PendingCount();
}

void MnThread::Shutdown() {
    TheWorker().Join();
}

void MnThread::Reset() {
    Shutdown();
    Queue().Clear();
    TheWorker().Clear();
}

}  // namespace sv
