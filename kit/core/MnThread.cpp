#include "kit/core/MnThread.h"

#include <exception>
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

}  // namespace

void MnThread::ExecuteInThread(std::function<void()> call, bool useMainThread, int /*priority*/) {
    if (!call) {
        return;
    }
    if (!useMainThread) {
        std::thread([call = std::move(call)] { RunGuarded(call); }).detach();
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

void MnThread::Reset() {
    Queue().Clear();
}

}  // namespace sv
