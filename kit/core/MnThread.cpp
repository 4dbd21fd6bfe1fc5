#include "kit/core/MnThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

struct ActionQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

// Never destroyed: producer threads may still append while the process exits.
ActionQueue& Queue() {
    static auto* queue = new ActionQueue();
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

}  // namespace

void MnThread::ExecuteInThread(std::function<void()> call, bool useMainThread, int /*priority*/) {
    if (!call) {
        return;
    }
    if (!useMainThread) {
        std::thread([call = std::move(call)] { RunGuarded(call); }).detach();
        return;
    }
    ActionQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(call));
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
    ActionQueue& queue = Queue();
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.actions.empty()) {
                return;
            }
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        RunGuarded(action);
    }
}

std::size_t MnThread::PendingCount() {
    ActionQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

void MnThread::Reset() {
    std::deque<std::function<void()>> dropped;
    ActionQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    dropped.swap(queue.actions);
}

}  // namespace sv
