#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/data/meta/MiniShopStatus.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/IncomingAdStatus.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "framework/screen/IScreenModel.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/game/IncomingAdWindow.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {

// The A/B switches of the ad flow, set by the test.
class AdFlowAbTests : public AbTestService {
public:
    StringHash QuickBreakType() const override { return type; }
    StringHash SkippableBreak() const override { return skippable; }
    StringHash InterstitialTrigger() const override { return trigger; }
    std::string type = "show_quick_break_box_after";
    std::string skippable = "active";
    std::string trigger = "time";
};

// A shipped level with the ad stand-in up, recording what the quick breaks do: the requests
// of the timed check, the countdown and mini-shop statuses, the interstitials shown, the
// tags spilled and the notices sent.
class QuickBreakFixture : public ZoneHarness {
protected:
    struct Request {
        std::shared_ptr<InterstitialRequest> request;
        float unscaledTime = 0.0f;
    };

    bool StartAt(int index, bool noAds = false) {
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        onBoot = [this, noAds](MVCContext& app) {
            app.crossContextBinder()->Unbind<AbTestService>();
            BindingExtension::BindCrossContextSingleton<AbTestService>(*app.injectionBinder(),
                                                                      abTests);
            app.injectionBinder()->GetInstance<IIAPModel>()->SetNoAdsPurchased(noAds);
        };
        onLevelContext = [this](MVCContext& level) { Record(level); };
        if (!StartLevel()) {
            return false;
        }
        levelStart = Time::unscaledTime();
        // A key held the whole time: the idle watcher's interstitials stay out of the way.
        Input::InjectKey(KeyCode::Tab, true);
        return true;
    }
    // The SDK up with an interstitial loaded and every interstitial rule but the interval
    // met; `due` makes the interval pass too.
    void LoadInterstitial(bool due = true) {
        Sdk::ads().Initialize([](auto&&...) {});
        for (int i = 0; i < 600 && !Sdk::ads().IsInterstitialReady(); ++i) {
            Step();
        }
        ASSERT_TRUE(Sdk::ads().IsInterstitialReady());
        ASSERT_TRUE(Sdk::purchases().IsInitialized()) << "the store starts with the game";
        ASSERT_FALSE(AdManager::IsInterstetialVisible());
        if (due) {
            AdManager::SubtractFromLastInterShowTime(1000.0f);
        }
    }
    LocalAdsSdk& Ads() const { return static_cast<LocalAdsSdk&>(Sdk::ads()); }

    // A request as the timed check makes it.
    std::shared_ptr<InterstitialRequest> Ask() {
        auto request = std::make_shared<InterstitialRequest>();
        Get<GameplaySignals>()->SpawnAdDropBox.Dispatch(request);
        return request;
    }
    template <class Done>
    bool RunRealUntil(Done done, float seconds) {
        return RunUntil(done, seconds);  // frames step real time, whatever the time scale
    }
    bool Shows(const std::string& placement) const { return Ads().showingPlacement() == placement; }
    std::size_t Opened(std::string_view key) const {
        return static_cast<std::size_t>(std::count(openedScreens.begin(), openedScreens.end(), key));
    }
    // The countdown window on screen, when it is.
    IncomingAdWindow* Countdown() const { return Get<IScreenModel>()->GetScreen<IncomingAdWindow>(); }
    std::string CountdownLabel() const {
        IncomingAdWindow* window = Countdown();
        return window && window->incomingCall ? window->incomingCall->text() : std::string();
    }

    std::shared_ptr<AdFlowAbTests> abTests = std::make_shared<AdFlowAbTests>();
    std::vector<Request> requests;
    std::vector<std::shared_ptr<IncomingAdStatus>> countdowns;
    std::vector<std::shared_ptr<MiniShopStatus>> miniShops;
    std::vector<DeadUnitCurrencySpawnArgs> loot;
    int interShown = 0;
    float levelStart = 0.0f;

private:
    void Record(MVCContext& level) {
        const auto injector = level.injectionBinder();
        injector->GetInstance<ScreenSignals>()->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
            if (const auto* sent = std::any_cast<std::shared_ptr<IncomingAdStatus>>(&args.PanelParam)) {
                countdowns.push_back(*sent);
            }
            if (const auto* sent = std::any_cast<std::shared_ptr<MiniShopStatus>>(&args.PanelParam)) {
                miniShops.push_back(*sent);
            }
        });
        injector->GetInstance<GameplaySignals>()->SpawnAdDropBox.AddListener(
            [this](const std::shared_ptr<InterstitialRequest>& request) {
                requests.push_back({request, Time::unscaledTime()});
            });
        injector->GetInstance<GameplaySignals>()->SpawnDeadUnitCurrency.AddListener(
            [this](const DeadUnitCurrencySpawnArgs& args) { loot.push_back(args); });
        injector->GetInstance<AdSignals>()->OnInterShown.AddListener([this] { ++interShown; });
    }
};

}  // namespace sv::test
