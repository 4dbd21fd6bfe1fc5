#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

class Transform;

// The cover between the lobby and the battlefield, placed inactive in the UI scene whose root
// injects it. It performs the switch itself: "Lobby" is the world map with the studio and the
// lobby added to it, "MainScene" the battle scene, which then loads the level's own scene. The
// bar follows the loads frame by frame for at most 2 s of game time; 0.2 s after that the
// cover goes, while the last loads may still run behind it.
class LoadingScreen : public Behaviour, public Injectable {
public:
    static constexpr std::string_view kLobbySet = "Lobby";
    static constexpr std::string_view kBattleSet = "MainScene";
    static constexpr float kDisplayLimitSeconds = 2.0f;
    static constexpr int kUncoverDelayMs = 200;
    static constexpr int kLevelSceneTimeoutMs = 10'000;
    static constexpr int kTextStepMs = 500;
    static constexpr std::string_view kLoadingText = "Loading...";
    static constexpr std::string_view kTimedOut = "WaitForLevelSceneLoad TimedOut";

    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen& other) : Behaviour(other), Injectable(other) {}

    Inject<GlobalSignals> globalSignals{this};
    Inject<LoadingScreenSignals> loadingScreenSignals{this};

    // The bar, filled from 0 to 1, and the animated "Loading" text.
    Ref<Image> loadingProgress;
    Ref<Text> loadingText;
    // What the running switch has reached; the bar copies it once a frame.
    float progress = 0.0f;

    // The cover, inactive, as the last child of `canvas` so it draws above every layer.
    static LoadingScreen* Create(Transform* canvas);

    // Listens to the loading-screen signals; once.
    void Initialize();
    // Covers the screen, switches, uncovers. Ignored (with a warning) while another switch
    // runs: from its start until its loads have ended and its cover has gone.
    Task<> SwitchScene(std::string sceneName);
    // The cover with the bar where it stands, without a switch; the next switch's end takes it.
    void ShowEarly();

    bool isSwitching() const { return switching_; }
    // The switches started, ignored ones left out.
    int switchCount() const { return switchCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void PostConstruct() override { Initialize(); }

private:
    class SceneLoadListener;

    void OnSwitchScene(const std::string& sceneName);
    Task<> Own(Task<> step);
    void SetActive(bool active);
    void SetFill(float fill);

    Task<> SwitchAction(std::string sceneName);
    Task<> DisplayProgress(Task<> action, float limitSeconds);
    Task<> LobbySwitch();
    Task<> BattlefieldSwitch();
    // Loads `scene`, setting `progress` to start + its progress × share once a frame.
    Task<> LoadScene(std::string scene, LoadSceneMode mode, float start, float share);
    Task<> WaitForLevelSceneLoad(float start, int sequences, CancellationToken timeout);
    Task<> AnimateText(CancellationToken token);
    void CancelSplashSource();

    std::shared_ptr<LoadingScreenSignals> listened_;
    std::optional<CancellationTokenSource> splashCancelSource;
    bool switching_ = false;
    int switchCount_ = 0;
};

}  // namespace sv
