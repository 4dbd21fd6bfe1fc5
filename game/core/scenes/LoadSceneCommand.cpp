/*
 * Runs one additive scene load as a coroutine that Execute starts and does not wait for. Load
 * hands a shared result object to the listeners once, then updates it in place frame by frame. It
 * ends either in OnSceneLoaded or in Fail, and both ways mark the result finished and release the
 * command.
 */
#include "game/core/scenes/LoadSceneCommand.h"

#include <exception>

#include <fmt/format.h>

#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Async.h"

namespace sv {

void LoadSceneCommand::Execute() {
    // Must come before Load starts, since the work goes on after Execute returns; each ending of
    // Load pairs it with one Release.
    Retain();
    Load().TieTo(weak_from_this()).Forget();
}

Task<> LoadSceneCommand::Load() {
    // The binder holds the retained command; the load ends with it (TieTo).
    const std::string name = *sceneName;
    const auto result = std::make_shared<LoadSceneResult>();
    result->SceneName = name;
    result->IsContext = *isContext;
    globalSignals->OnSceneLoadStart.Dispatch(result);

    try {
        co_await Async::NextFrame();
        const AsyncOperationPtr operation =
            SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        while (!operation->isDone()) {
            const float progress = operation->progress();
            gameSignals->OnSceneLoadProgress.Dispatch(name, progress);
            result->CurrentProgress = progress;
            Debug::Log(fmt::format("Scene {} Load Progress {}", name, progress));
            co_await Async::NextFrame();
        }
        // A failed operation also counts as done, so the loop's end alone does not prove that the
        // scene is there.
        if (operation->failed()) {
            Fail(*result, "is not a scene");
            co_return;
        }
    } catch (const std::exception& e) {
        Fail(*result, e.what());
        co_return;
    }
    Debug::Log(fmt::format("Scene {} Loaded!", name));
    // Listeners of this signal run before Finished is set, so they still see it false on the
    // result.
    globalSignals->OnSceneLoaded.Dispatch(name);
    result->Finished = true;
    Release();
}

void LoadSceneCommand::Fail(LoadSceneResult& result, const std::string& reason) {
    const std::string message = fmt::format("Scene {} failed to load: {}", result.SceneName, reason);
    Debug::LogError(message);
    TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Error, message);
    // Failed is set before Finished, so code that waits for Finished can then tell the two endings
    // apart.
    result.Failed = true;
    result.Finished = true;
    Release();
}

}  // namespace sv
