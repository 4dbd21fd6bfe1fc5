#include "game/ui/loading/LoadingScreen.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "game/services/frontends/AdManager.h"
#include "game/ui/ScreenTemplateKit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/OperationCanceledException.h"

namespace sv {
namespace {

namespace Kit = screen_templates;

// Pictures of the sprites manifest.
constexpr std::string_view kPanelDark = "Textures/UI/PanelDark";
constexpr std::string_view kBarBack = "Textures/UI/BarBack";
constexpr std::string_view kBarFill = "Textures/UI/BarFill";

}  // namespace

// The first scene whose load starts after the wait began and that is not a context's: the
// level's own scene. The listener goes with the wait, however the wait ends.
class LoadingScreen::SceneLoadListener {
public:
    explicit SceneLoadListener(std::shared_ptr<GlobalSignals> signals)
        : signals_(std::move(signals)) {
        token_ = signals_->OnSceneLoadStart.AddListener(Signal<LoadSceneResult>::Listener(
            [this](const std::shared_ptr<LoadSceneResult>& result) { OnSceneLoadStart(result); }));
    }
    ~SceneLoadListener() { signals_->OnSceneLoadStart.RemoveListener(token_); }
    SceneLoadListener(const SceneLoadListener&) = delete;
    SceneLoadListener& operator=(const SceneLoadListener&) = delete;

    const std::shared_ptr<LoadSceneResult>& levelScene() const { return levelScene_; }

private:
    void OnSceneLoadStart(const std::shared_ptr<LoadSceneResult>& result) {
        if (!levelScene_ && result && !result->IsContext) {
            levelScene_ = result;
        }
    }

    std::shared_ptr<GlobalSignals> signals_;
    ListenerToken token_;
    std::shared_ptr<LoadSceneResult> levelScene_;
};

LoadingScreen* LoadingScreen::Create(Transform* canvas) {
    RectTransform* rect = RectTransform::Create("LoadingScreen", canvas);
    const ObjectBuilder cover(*rect->gameObject());
    Kit::FullScreen(cover);
    // It takes every tap while it is up.
    Kit::Picture(cover, kPanelDark).raycastTarget = true;
    auto& screen = cover.Add<LoadingScreen>();
    const ObjectBuilder bar =
        Kit::Widget(cover, "Bar", {{0.5f, 0.5f}, {0.0f, -200.0f}, {720.0f, 48.0f}});
    Kit::Picture(bar, kBarBack);
    Image& fill =
        Kit::Fill(Kit::Widget(bar, "Fill", {{0.5f, 0.5f}, {}, {708.0f, 36.0f}}), kBarFill);
    fill.SetFillAmount(0.0f);
    screen.loadingProgress = &fill;
    screen.loadingText =
        &Kit::Label(Kit::Widget(cover, "Text", {{0.5f, 0.5f}, {0.0f, -110.0f}, {720.0f, 90.0f}}),
                    std::string(kLoadingText.substr(0, 7)), 60.0f);
    cover.Active(false);
    return &screen;
}

void LoadingScreen::Initialize() {
    if (listened_) {
        return;
    }
    listened_ = loadingScreenSignals.get();
    listened_->ShowEarly.AddListener(this, &LoadingScreen::ShowEarly);
    listened_->SwitchScene.AddListener(this, &LoadingScreen::OnSwitchScene);
}

void LoadingScreen::OnDestroy() {
    CancelSplashSource();
    if (listened_) {
        listened_->ShowEarly.RemoveListener(this, &LoadingScreen::ShowEarly);
        listened_->SwitchScene.RemoveListener(this, &LoadingScreen::OnSwitchScene);
        listened_.reset();
    }
}

void LoadingScreen::OnSwitchScene(const std::string& sceneName) {
    Own(SwitchScene(sceneName)).Forget();
}

// Overlapping switches would each load the lobby or the battle and build their contexts twice.
Task<> LoadingScreen::SwitchScene(std::string sceneName) {
    if (switching_) {
        Debug::LogWarning(fmt::format(
            "LoadingScreen: the switch to {} is ignored, a switch is running", sceneName));
        co_return;
    }
    switching_ = true;
    ++switchCount_;
    SetActive(true);
    const Task<> action = Own(SwitchAction(std::move(sceneName)));
    co_await Own(DisplayProgress(action, kDisplayLimitSeconds));
    co_await Async::Delay(kUncoverDelayMs);
    CancelSplashSource();
    SetActive(false);
    try {
        co_await action;
    } catch (const std::exception& e) {
        Debug::LogException(e, "LoadingScreen switch");
    }
    switching_ = false;
}

// Every step of a switch ends with the screen, instead of running on without it.
Task<> LoadingScreen::Own(Task<> step) {
    step.TieTo(Ref<LoadingScreen>(this));
    return step;
}

void LoadingScreen::ShowEarly() {
    SetActive(true);
    SetFill(progress);
}

void LoadingScreen::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void LoadingScreen::SetFill(float fill) {
    if (loadingProgress) {
        loadingProgress->SetFillAmount(fill);
    }
}

Task<> LoadingScreen::SwitchAction(std::string sceneName) {
    progress = 0.0f;
    AdManager::HideBanner(0.0f);
    if (sceneName == kLobbySet) {
        co_await Own(LobbySwitch());
    } else if (sceneName == kBattleSet) {
        co_await Own(BattlefieldSwitch());
    }
}

// A limit, not a minimum: the display ends with the switch or after the limit in game time,
// whichever comes first, and the rest of a longer switch is not shown.
Task<> LoadingScreen::DisplayProgress(Task<> action, float limitSeconds) {
    float elapsed = 0.0f;
    while (elapsed < limitSeconds && !action.IsCompleted()) {
        SetFill(progress);
        elapsed += Time::deltaTime();
        co_await Async::NextFrame();
    }
    SetFill(1.0f);
}

Task<> LoadingScreen::LobbySwitch() {
    constexpr float kThird = 1.0f / 3.0f;
    co_await Own(LoadScene("WorldMap", LoadSceneMode::Single, 0.0f, kThird));
    co_await Own(LoadScene("Studio", LoadSceneMode::Additive, 0.33f, kThird));
    co_await Own(LoadScene("Lobby", LoadSceneMode::Additive, 0.66f, kThird));
}

Task<> LoadingScreen::BattlefieldSwitch() {
    co_await Own(LoadScene(std::string(kBattleSet), LoadSceneMode::Single, 0.0f, 0.5f));
    CancellationTokenSource timeout;
    timeout.CancelAfter(kLevelSceneTimeoutMs, /*ignoreTimeScale=*/true);
    co_await Own(WaitForLevelSceneLoad(0.5f, 2, timeout.Token()));
}

// A load that is in has its whole share, so the bar stands at the battle scene's half while the
// level's scenes have not begun.
Task<> LoadingScreen::LoadScene(std::string scene, LoadSceneMode mode, float start, float share) {
    const AsyncOperationPtr operation = SceneManager::LoadSceneAsync(std::move(scene), mode);
    while (!operation->isDone()) {
        progress = start + operation->progress() * share;
        co_await Async::NextFrame();
    }
    progress = start + share;
}

// The battle's contexts start the level's scene on their own; the bar follows it once its load
// has begun. Without it the wait ends at the timeout, which is looked at only while no level
// scene has been found: a found one is followed to the end of its load, failed or not.
Task<> LoadingScreen::WaitForLevelSceneLoad(float start, int sequences, CancellationToken timeout) {
    const SceneLoadListener notices(globalSignals.get());
    for (;;) {
        if (const std::shared_ptr<LoadSceneResult>& level = notices.levelScene()) {
            progress = start + level->CurrentProgress / static_cast<float>(sequences);
            if (level->Finished) {
                co_return;
            }
        } else if (timeout.IsCancellationRequested()) {
            Debug::LogError(kTimedOut);
            co_return;
        }
        co_await Async::NextFrame();
    }
}

void LoadingScreen::OnEnable() {
    CancelSplashSource();
    splashCancelSource.emplace();
    Own(AnimateText(splashCancelSource->Token())).Forget();
}

void LoadingScreen::OnDisable() {
    CancelSplashSource();
}

Task<> LoadingScreen::AnimateText(CancellationToken token) {
    int counter = 0;
    while (!token.IsCancellationRequested()) {
        if (loadingText) {
            loadingText->SetText(std::string(kLoadingText.substr(0, 7 + counter)));
        }
        counter = counter >= 3 ? 0 : counter + 1;
        try {
            co_await Async::Delay(kTextStepMs, token);
        } catch (const OperationCanceledException&) {
            co_return;
        }
    }
}

void LoadingScreen::CancelSplashSource() {
    if (splashCancelSource) {
        splashCancelSource->Cancel();
        splashCancelSource.reset();
    }
}

}  // namespace sv
