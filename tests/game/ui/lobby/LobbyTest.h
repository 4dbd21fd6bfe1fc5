#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/models/GlobalModel.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/entities/templates/DataPack.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/ui/lobby/CampaignProgressBar.h"
#include "game/ui/lobby/FooterWindow.h"
#include "game/ui/worldmap/WorldMapLoader.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {

// What the lobby's stand-ins and spies saw, in order.
using Steps = std::vector<std::string>;

// A planet that fills the bar at once, finishes spawning when the test says so, and keeps the
// drags it was given.
class LateWorldMap : public WorldMapLoader {
public:
    static inline Steps* steps = nullptr;
    static inline bool late = true;

    struct Turn {
        float x;
        float y;
    };
    std::vector<Turn> turns;
    int rotationsEnded = 0;

    // The second of five areas of the first world.
    Task<> Spawn(ICampaignProgressBar& progressBar, CancellationToken /*token*/) override {
        steps->push_back("Spawn");
        progressBar.SetProgress(1, 5, "Green Valley", 0);
        if (!late) {
            return Task<>();
        }
        spawning_ = CompletionSource<>();
        return spawning_.GetTask();
    }
    void ManualRotate(float deltaX, float deltaY) override { turns.push_back({deltaX, deltaY}); }
    void ManualRotationEnded() override { ++rotationsEnded; }

    void FinishSpawn() { spawning_.TrySetResult(); }

private:
    CompletionSource<> spawning_;
};

class RecordingChests : public TimedChestService {
public:
    explicit RecordingChests(Steps& steps) : steps_(steps) {}
    Task<> CheckChestQueue(OpenFrom /*from*/) override {
        steps_.push_back("CheckChestQueue");
        return Task<>();
    }

private:
    Steps& steps_;
};

class RecordingCurrency : public CurrencyService {
public:
    explicit RecordingCurrency(Steps& steps) : steps_(steps) {}
    void ClaimProduct(const ProductItem& item) override {
        steps_.push_back("ClaimProduct " + Enum<ProductType>::ToString(item.Type) + " " +
                         std::to_string(item.Target.value_or(-1)) + " " +
                         item.StringTarget.value_or(""));
    }

private:
    Steps& steps_;
};

// The game booted headless into the lobby of a player who has finished some levels, with a
// planet, chest queue and grant that record what they are asked.
class LobbyTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        Screen::SetResolution(1080, 1920);
        LateWorldMap::steps = &steps;
        LateWorldMap::late = true;
        SceneManager::RegisterScene("WorldMap", [](Scene) {
            GameObject::Create("WorldMapLoader")->AddComponent<LateWorldMap>();
        });
    }
    void TearDown() override {
        DetachSpies();
        LevelScreenTest::TearDown();
        Screen::Reset();
        LateWorldMap::steps = nullptr;
    }

    // Boots into the lobby and runs until the campaign window has had its first frame.
    void BootLobby(int finishedLevels, bool recordServices = true) {
        store->Save(PlayerModel::kLoadLevelIndex, finishedLevels);
        ApplicationContext::DeviceServices services;
        services.saveStore = store;
        services.prefs = prefs;
        services.clock = clock;
        services.random = std::make_shared<Pcg32Random>(kSeed);
        ApplicationContext::HandIn(std::move(services));
        SceneManager::LoadScene(ApplicationRoot::kStartScene);
        Step();
        if (recordServices) {
            Replace<TimedChestService>(std::make_shared<RecordingChests>(steps));
            Replace<CurrencyService>(std::make_shared<RecordingCurrency>(steps));
        }
        if (beforeLobby) {
            beforeLobby();
        }
        AttachSpies();
        for (int frame = 0; frame < 60 && ScreenObject(LobbyScreens::Campaign) == nullptr;
             ++frame) {
            Step();
        }
        ASSERT_NE(ScreenObject(LobbyScreens::Campaign), nullptr) << "the lobby did not open";
        Step();
    }

    // The device closes the game and starts it again: only the store and preferences stay.
    void RebootLobby(int finishedLevels) {
        DetachSpies();
        CloseApp();
        steps.clear();
        ASSERT_TRUE(RegisterDataPack().empty());
        BootLobby(finishedLevels);
    }

    template <class T>
    void Replace(std::shared_ptr<T> fake) {
        MVCContext& app = *MVCContext::firstContext();
        app.crossContextBinder()->Unbind<T>();
        BindingExtension::BindCrossContextSingleton<T>(*app.injectionBinder(), std::move(fake));
    }
    template <class T>
    std::shared_ptr<T> Shared() const {
        return MVCContext::firstContext()->crossContextBinder()->GetInstance<T>();
    }

    // A child of an open screen by its path below the screen's root.
    GameObject* Part(std::string_view key, std::string_view path) const {
        GameObject* screen = ScreenObject(key);
        Transform* part = screen != nullptr ? screen->transform()->Find(path) : nullptr;
        return part != nullptr ? part->gameObject() : nullptr;
    }
    void Tap(std::string_view key, std::string_view path) {
        GameObject* part = Part(key, path);
        ASSERT_NE(part, nullptr) << key << " has no " << path;
        UIDriver::Tap(*part);
    }
    void TapTab(const char* tab) { Tap(LobbyScreens::Footer, std::string("Container/") + tab); }
    LateWorldMap& planet() const {
        const auto loader =
            MVCContext::firstContext()->crossContextBinder()->GetInstance<Ref<WorldMapLoader>>();
        return *dynamic_cast<LateWorldMap*>(loader.get());
    }
    std::size_t ErrorCount(std::string_view line) const {
        const auto lines = ErrorLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // Runs once the start scene's context is made, before the lobby: the place to replace
    // services.
    std::function<void()> beforeLobby;
    // Screen requests ("open <key>", "clear <layer>"), the campaign's notices and the stand-ins'
    // calls.
    Steps steps;
    std::vector<OpenNormalPanelArgs> openRequests;

private:
    void AttachSpies() {
        screens_ = MVCContext::firstContext()->injectionBinder()->GetInstance<ScreenSignals>();
        global_ = Shared<GlobalSignals>();
        tokens_ = {
            screens_->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
                steps.push_back("open " + args.PanelKey);
                openRequests.push_back(args);
            }),
            screens_->ClearLayerPanel.AddListener(
                [this](const int& layer) { steps.push_back("clear " + std::to_string(layer)); }),
        };
        globalTokens_ = {
            global_->TryNewChestAnimation.AddListener(
                [this](const std::shared_ptr<NewChestAnimationRequest>&) {
                    steps.push_back("TryNewChestAnimation");
                }),
            global_->ChangeSection.AddListener([this](const SectionType& section) {
                steps.push_back("ChangeSection " + Enum<SectionType>::ToString(section));
            }),
        };
    }
    void DetachSpies() {
        if (screens_) {
            screens_->OpenPanel.RemoveListener(tokens_[0]);
            screens_->ClearLayerPanel.RemoveListener(tokens_[1]);
            screens_.reset();
        }
        if (global_) {
            global_->TryNewChestAnimation.RemoveListener(globalTokens_[0]);
            global_->ChangeSection.RemoveListener(globalTokens_[1]);
            global_.reset();
        }
    }

    std::shared_ptr<ScreenSignals> screens_;
    std::shared_ptr<GlobalSignals> global_;
    std::vector<ListenerToken> tokens_;
    std::vector<ListenerToken> globalTokens_;
};

// The steps from the first one equal to `from` on.
inline Steps StepsFrom(const Steps& steps, std::string_view from) {
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        if (*it == from) {
            return Steps(it, steps.end());
        }
    }
    return {};
}

}  // namespace sv::test
