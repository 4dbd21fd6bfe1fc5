#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/core/app/StickFinger.h"
#include "game/core/contexts/UIContext.h"
#include "game/core/contexts/UIRoot.h"
#include "game/core/level/LevelContext.h"
#include "game/data/screens/GameScreens.h"
#include "game/core/level/LevelRoot.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/TutorialModel.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/data/utils/TempFlags.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/ui/SafeAreaCanvas.h"
#include "kit/Vantrell.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "tests/kit/KitStartStages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Joystick.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "tests/game/core/BootTestSupport.h"
#include "tests/support/TempFolder.h"

namespace sv::test {

// The game as a device runs it, headless, for the tests of a level: the start scene boots on
// a memory store and preferences with a seeded random and a fixed clock, frames step at
// 1/60 s, the data is the shipped pack (or a fixture a test registers over it), screen
// requests and the analytics stand-in's calls are recorded, and a "fresh process" keeps only
// the store and the preferences.
class LevelHarness : public BootTest {
protected:
    static constexpr std::uint64_t kSeed = 20261228;
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr std::int64_t kStartUtcSeconds = 1'798'000'000;

    void SetUp() override {
        BootTest::SetUp();
        Debug::AddSink(log);
        Application::SetPersistentDataPath((folder_.path() / "data").string());
        ResetRunState();
        ASSERT_TRUE(RegisterDataPack().empty());
    }
    void TearDown() override {
        DetachRecorders();
        if (kitStarted_) {
            Vantrell::Reset();
            KitServices::Reset();
        }
        BootTest::TearDown();
        ResetRunState();
        Application::Reset();
        Debug::RemoveSink(log);
    }

    // Boots from the start scene and steps until the level has started; false when it has
    // not within `maxFrames`.
    // A player past the first level boots into the lobby; he then plays on, as the campaign
    // window's play does.
    bool StartLevel(int maxFrames = 120) {
        HandInDevice();
        SceneManager::LoadScene(ApplicationRoot::kStartScene);
        Step();
        AttachRecorders();
        if (onBoot) {
            onBoot(*MVCContext::firstContext());
        }
        bool played = false;
        bool hooked = false;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (onLevelContext && !hooked && Level()) {
                hooked = true;
                onLevelContext(*Level());
            }
            if (Level() && InitializeLevelCommand::lastOutcome().levelIndex >= 0) {
                Step();  // the level's first frame
                return true;
            }
            if (!played && IsLoaded("Lobby")) {
                played = true;
                SceneManager::LoadScene("MainScene", LoadSceneMode::Single);
            }
            Step();
        }
        return false;
    }

    // The phone closes the game: the focus goes (a level saves), then every behaviour hears
    // the quit and every object goes.
    void CloseApp() {
        Lifecycle::SendApplicationFocus(false);
        Lifecycle::SendApplicationQuit();
        DetachRecorders();
        Engine::Reset();
        ResetRunState();
    }

    // The game closed and started again on the same device: a new process keeps only the
    // store and the preferences.
    bool Restart(int maxFrames = 120) {
        CloseApp();
        EXPECT_TRUE(RegisterDataPack().empty());
        openedScreens.clear();
        return StartLevel(maxFrames);
    }

    // The services kit as the game's start-up runs it, on this run's clock, preferences and
    // store; its events land in its own file. It is reset with the test.
    void StartKit() {
        kitStarted_ = true;
        KitServices::SetClock(clock);
        KitServices::SetPrefs(prefs);
        KitServices::SetSaveStore(store);
        test::RunKitStartStages();
        Step(3);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(kStep);
        }
    }
    static void RunFor(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
    // Steps until `done`, for at most `seconds` of game time; true when it came.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // The joystick held in `direction` for `seconds`, then let go.
    void Walk(Vector2 direction, float seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Steer(direction);
            Step();
        }
        Stop();
    }
    // Points the joystick in `direction` for the coming steps: the HUD's stick when it is on
    // screen (it streams its direction every physics step), else the signal it sends.
    void Steer(Vector2 direction) { StickFinger::Steer(direction); }
    void Stop() {
        StickFinger::Lift();
        Step();
    }

    // The stick of the HUD's joystick screen, or null while it is not open.
    static Joystick* OnScreenJoystick() { return StickFinger::OnScreenStick(); }

    static bool IsLoaded(const std::string& scene) {
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            if (SceneManager::GetSceneAt(i).name() == scene) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<LevelContext> Level() const {
        if (!MVCContext::firstContext()) {
            return nullptr;
        }
        auto* root = FindRoot<LevelRoot>("LevelRoot");
        return root != nullptr ? std::dynamic_pointer_cast<LevelContext>(root->currentContext())
                               : nullptr;
    }
    // What the level's context injects for T.
    template <class T>
    std::shared_ptr<T> Get() const {
        return Level()->injectionBinder()->template GetInstance<T>();
    }

    // The lines the analytics stand-in wrote so far.
    static std::vector<nlohmann::json> AnalyticsLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream file(LocalPublisherAnalyticsSdk::FilePath());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return lines;
    }

    // The error and exception lines logged since the last log->Clear(), in order.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const LogEntry& entry : log->Entries()) {
            if (entry.type == LogType::Error || entry.type == LogType::Exception) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    // Every line the game logged since the test began (the start scene silences ordinary lines).
    std::shared_ptr<CapturingLogSink> log = std::make_shared<CapturingLogSink>();
    // The device: these outlive a restart.
    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    // When set, the device's store in place of the memory one (a database on disk).
    std::shared_ptr<ISaveStore> deviceStore;
    // When set, the device's preferences in place of the memory ones.
    std::shared_ptr<IPlayerPrefs> devicePrefs;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kStartUtcSeconds * 1000);
    // Every screen key asked for since the boot, in order.
    std::vector<std::string> openedScreens;
    // Runs once the start scene's context is made, before any level: the place to set what a
    // device holds in memory only (purchases, for one).
    std::function<void(MVCContext& app)> onBoot;
    // Runs once the level's context is made, before its level starts: the place to listen
    // to what the start announces.
    std::function<void(MVCContext& level)> onLevelContext;
    // The device has been through every tutorial, so a suite walks the first levels freely; a
    // tutorial's own suite clears it before the boot.
    bool tutorialsSeen = true;

private:
    void HandInDevice() {
        ApplicationContext::DeviceServices services;
        services.saveStore = deviceStore ? deviceStore : std::shared_ptr<ISaveStore>(store);
        services.prefs = devicePrefs ? devicePrefs : std::shared_ptr<IPlayerPrefs>(prefs);
        services.clock = clock;
        services.random = std::make_shared<Pcg32Random>(kSeed);
        if (tutorialsSeen) {
            MarkTutorialsSeen(*services.saveStore);
        }
        ApplicationContext::HandIn(std::move(services));
    }
    static void MarkTutorialsSeen(ISaveStore& device) {
        for (const EnumEntry& tutorial : Enum<TutorialType>::Entries()) {
            for (std::int32_t level = 0; level <= 2; ++level) {
                device.Save(TutorialModel::CompletedKey(Enum<TutorialType>::FromNumber(tutorial.number), level), true);
            }
        }
    }
    void AttachRecorders() {
        const auto app = MVCContext::firstContext();
        ASSERT_TRUE(app) << "the start scene made no context";
        screenSignals_ = app->injectionBinder()->GetInstance<ScreenSignals>();
        screenToken_ = screenSignals_->OpenPanel.AddListener(
            [this](const OpenNormalPanelArgs& args) { openedScreens.push_back(args.PanelKey); });
    }
    void DetachRecorders() {
        if (screenSignals_) {
            screenSignals_->OpenPanel.RemoveListener(screenToken_);
            screenSignals_.reset();
        }
    }
    // What a new process starts without.
    static void ResetRunState() {
        InitializeLevelCommand::ResetOutcome();
        GamePause::Reset();
        InterstitialFlowState::Reset();
        ScreenVisibility::Reset();
        TempFlags::temp_HasGameInitOnce = false;
        GameContextLocator::Reset();
        SafeAreaCanvas::ResetBannerPosition();
        Time::SetTimeScale(1.0f);
    }

    TempFolder folder_;
    bool kitStarted_ = false;
    std::shared_ptr<ScreenSignals> screenSignals_;
    ListenerToken screenToken_;
};

}  // namespace sv::test
