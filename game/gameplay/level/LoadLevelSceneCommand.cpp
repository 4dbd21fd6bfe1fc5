/*
 * Runs one scene load as a chain step that ends in exactly one of two ways. Execute notes the
 * target scene, subscribes and asks for the load; OnSceneLoadStart keeps the result object, which
 * WatchLoad then polls for failure. Success arrives through OnSceneLoaded, and both endings drop
 * the subscriptions before they finish the command.
 */
#include "game/gameplay/level/LoadLevelSceneCommand.h"

#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Debug.h"

namespace sv {

void LoadLevelSceneCommand::Execute() {
    Retain();
    levelSetup_ = levelConfig->GetLevelSetup(playerModel->GetIndexDynamic());
    const auto self = std::static_pointer_cast<LoadLevelSceneCommand>(shared_from_this());
    // The listeners go in before the dispatch below, so a load that starts or ends during that
    // dispatch is still noticed.
    globalSignals->OnSceneLoaded.AddListener(self, &LoadLevelSceneCommand::OnSceneLoaded);
    globalSignals->OnSceneLoadStart.AddListener(self, &LoadLevelSceneCommand::OnSceneLoadStart);
    updateProvider->AddUpdate(UpdateAction::Of(self, &LoadLevelSceneCommand::WatchLoad));
    gameSignals->LoadScene.Dispatch(levelSetup_.sceneName, false);
}

void LoadLevelSceneCommand::OnSceneLoadStart(const std::shared_ptr<LoadSceneResult>& result) {
    if (result && result->SceneName == levelSetup_.sceneName) {
        load_ = result;
    }
}

void LoadLevelSceneCommand::OnSceneLoaded(const std::string& name) {
    // The signal carries a scene name, and another scene finishing meanwhile must not end this
    // step.
    if (name != levelSetup_.sceneName) {
        return;
    }
    StopListening();
    screenSignals->CloseSplashLayer.Dispatch();
    Release();
}

void LoadLevelSceneCommand::WatchLoad() {
    // Until the start signal has delivered a result there is nothing to judge, so the frame passes
    // without effect.
    if (!load_ || !load_->Failed) {
        return;
    }
    StopListening();
    const std::string message = kFailureText + levelSetup_.sceneName;
    Debug::LogError(message);
    TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Critical, message);
    Fail();
}

void LoadLevelSceneCommand::StopListening() {
    globalSignals->OnSceneLoaded.RemoveListener(this, &LoadLevelSceneCommand::OnSceneLoaded);
    globalSignals->OnSceneLoadStart.RemoveListener(this, &LoadLevelSceneCommand::OnSceneLoadStart);
    updateProvider->RemoveUpdate(UpdateAction::Of(this, &LoadLevelSceneCommand::WatchLoad));
    load_.reset();
}

void LoadLevelSceneCommand::Cancel() {
    // StopListening goes through both of these, so it is skipped when either one has not been
    // injected.
    if (globalSignals.get() && updateProvider.get()) {
        StopListening();
    }
}

}  // namespace sv
