#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/models/IAPModel.h"
#include "game/data/services/AdService.h"
#include "game/data/utils/GamePause.h"
#include "game/ui/popups/LevelCompletedScreensView.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/ui/core/ButtonBase.h"
#include "kit/Vantrell.h"
#include "kit/analytics/Analytics.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {

// The store on this machine with the prices a test sets; an id set to nothing is unknown.
class PricedStore : public LocalPurchaseLayer {
public:
    std::optional<StoreProduct> FindProduct(const std::string& id) const override {
        if (const auto it = prices.find(id); it != prices.end()) {
            return it->second;
        }
        return LocalPurchaseLayer::FindProduct(id);
    }
    void SetPrice(const std::string& id, double price, std::string text) {
        prices[id] = StoreProduct{id, std::move(text), price, "USD", {}};
    }
    void Forget(const std::string& id) { prices[id] = std::nullopt; }
    bool IsInitialized() const override { return ready && LocalPurchaseLayer::IsInitialized(); }

    std::map<std::string, std::optional<StoreProduct>> prices;
    bool ready = true;
};

// Every interstitial the game asks for, shown or not.
class RecordingAdService : public AdService {
public:
    void TryShowInterstitial(const std::string& placement, CloseCallback) override {
        placements.push_back(placement);
    }
    std::vector<std::string> placements;
};

// A started level 0 with its store ready, the services kit running (for the "pricing" group), a store whose
// prices the test sets, a notification permission that answers in 2.5 frames and a recorder
// of interstitial requests.
class OffersScreenTest : public LevelScreenTest {
protected:
    static constexpr float kPermissionSeconds = 2.5f / 60.0f;
    static constexpr const char* kPlayerId = "5f0c2e9a7b1d4c3e8a6f2b9d0e1c7a4b";

    void SetUp() override {
        LevelScreenTest::SetUp();
        prefs->SetString(LocalDevice::kIdKey, kPlayerId);  // the same id in every run
        Sdk::SetDevice(std::make_shared<LocalDevice>(prefs, std::make_shared<Pcg32Random>(kSeed)));
        Sdk::SetPurchases(purchases);
        notifications = std::make_shared<LocalNotificationsSdk>(
            LocalNotificationsSdk::Options{1.0, kPermissionSeconds}, prefs, clock);
        Sdk::SetNotifications(notifications);
        onBoot = [this](MVCContext& app) {
            Replace<AdService>(app, ads);
            BindFakes(app);
        };
        ASSERT_TRUE(StartLevel(0));
        StartKit();
        Sdk::ads().Initialize([](bool) {});  // for the banner
        RunFor(1.0f);  // the store starts half a second after the game
        ASSERT_TRUE(Sdk::purchases().IsInitialized());
        log->Clear();
    }
    void TearDown() override {
        // Process-wide flags: the next suite in this process starts without them.
        IAPModel::tempIsLastPurchaseInProgress = false;
        LevelCompletedScreensView::temp_IsLevelCompletedScreenVisible = false;
        LevelScreenTest::TearDown();
    }

    // Services a suite replaces, bound before the level starts.
    virtual void BindFakes(MVCContext& /*app*/) {}
    template <class T, class F>
    static void Replace(MVCContext& app, std::shared_ptr<F> fake) {
        app.crossContextBinder()->Unbind<T>();
        BindingExtension::BindCrossContextSingleton<T>(*app.injectionBinder(), std::shared_ptr<T>(std::move(fake)));
    }

    static void SetPricingGroup(int group) { Analytics::OverrideGroupForABTest("pricing", group); }

    // Opens a screen by key and lets it run its first frame.
    template <class T>
    T* OpenScreen(std::string_view key) {
        ScreenSignalsExt::Open(screens(), key);
        for (int frame = 0; frame < 10 && ScreenObject(key) == nullptr; ++frame) {
            Step();
        }
        Step();
        return ScreenView<T>(key);
    }
    void Close(std::string_view key) {
        ScreenSignalsExt::Clear(screens(), key);
        Step();
    }
    static void Tap(const Ref<ButtonBase>& button) {
        ASSERT_TRUE(button);
        UIDriver::Tap(*button->gameObject());
    }
    static bool Shown(const Ref<ButtonBase>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // The connection is marked lost after two failed probes in a row.
    void GoOffline() {
        dynamic_cast<LocalNetworkProbe&>(Sdk::network()).SetOnline(false);
        RunFor(4.0f);
        ASSERT_TRUE(ZelOfflineDetection::ConnectionLost());
    }

    std::shared_ptr<PricedStore> purchases = std::make_shared<PricedStore>();
    std::shared_ptr<LocalNotificationsSdk> notifications;
    std::shared_ptr<RecordingAdService> ads = std::make_shared<RecordingAdService>();
};

}  // namespace sv::test
