/*
 * Drives the ad layer, its base ad units and the rating popup through a kit that KitFixture
 * starts, with time moved by hand in frames. Init selects a network once per process, whether the
 * game or the kit's own delayed start calls it; the checks read that choice from MnAdvert and the
 * setup messages from the plugin. The state lives in statics, so cases that need other settings
 * write them before FreshProcess and the start stages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/ads/MnAdvert.h"
#include "kit/ads/MnTracking.h"
#include "kit/analytics/MnEvents.h"
#include "kit/notifications/RatePopup.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/Sdk.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

class MnAdvertTest : public testing::KitFixture {
protected:
    // Counts the ready announcements from the start of the kit.
    void CountReady() {
        // Registered before the calls to Init, so an announcement they cause is counted. The
        // co_return makes the lambda a coroutine, and it finishes without waiting.
        MnAdvert::OnReady().Register(true, TaskDelegate<KitObject>::Lambda([this](KitObject) -> Task<> {
            ++ready;
            co_return;
        }));
    }

    int ready = 0;
};

TEST_F(MnAdvertTest, NoneSelectsTheFallbackOnceAndALaterCallChangesNothing) {
    StartKit();
    CountReady();
    bool tracking = false;
    MnTracking::OnRequestAuthorizationTrackingComplete() = [&tracking](bool granted) {
        tracking = granted;
    };
    MnAdvert::Init("NONE", 0).Forget();
    MnAdvert::Init("OTHER", 0).Forget();
    Engine::StepFrames(3);
    EXPECT_TRUE(MnAdvert::initComplete());
    EXPECT_EQ(MnAdvert::SelectedSDK(), "NONE");
    EXPECT_TRUE(tracking) << "the fallback asks for tracking";
    EXPECT_EQ(plugin->OfType("admanager_setup").size(), 1u);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(MnAdvert::selectedNetwork()->hasInit);

    MnAdvert::Init("OTHER", 0).Forget();
    Engine::StepFrames(60);  // past the kit's own call as well
    EXPECT_EQ(MnAdvert::SelectedSDK(), "NONE");
    EXPECT_EQ(plugin->OfType("admanager_setup").size(), 1u);
    EXPECT_EQ(ready, 1);
}

TEST_F(MnAdvertTest, TheKitStartsTheLayerItself35FramesAfterItsHookUnlessManual) {
    const struct {
        const char* initNetwork;
        bool startsByItself;
        const char* selected;
    } cases[] = {
        {"", true, "MEDIATION"},
        {"NONE", true, "NONE"},
        {"MANUAL", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initNetwork);
        settings.initNetwork = c.initNetwork;
        // Each pass needs a new process, or a layer started by the pass before would still count
        // as started. The settings are written first so that the new start reads them.
        FreshProcess();
        test::RunKitStartStages();
        Frame();  // the hook runs: its 35 frames count from here
        Engine::StepFrames(33);
        EXPECT_FALSE(MnAdvert::initStarted());
        // 33 frames after the hook are too few and 36 are enough, which brackets the expected 35.
        Engine::StepFrames(3);
        EXPECT_EQ(MnAdvert::initStarted(), c.startsByItself);
        EXPECT_EQ(MnAdvert::SelectedSDK(), c.selected);
        Engine::StepFrames(60);
        EXPECT_EQ(MnAdvert::initStarted(), c.startsByItself) << "nothing else starts it";
    }
    // Manual: the game's call starts it.
    MnAdvert::Init("GAME", 0).Forget();
    // MANUAL is the last case, so the layer is still unstarted here. After either other case this
    // call would meet a finished selection and prove nothing.
    Frame();
    EXPECT_TRUE(MnAdvert::initComplete());
    EXPECT_EQ(MnAdvert::SelectedSDK(), "MEDIATION");
}

TEST_F(MnAdvertTest, TheGamesEarlierCallWinsOverTheKitsOwn) {
    settings.initNetwork = "NONE";
    FreshProcess();
    test::RunKitStartStages();
    MnAdvert::Init("GAME", 0).Forget();
    Engine::StepFrames(60);
    // The settings alone would give NONE, so MEDIATION shows that the game's call decided and the
    // kit's later one was ignored.
    EXPECT_EQ(MnAdvert::SelectedSDK(), "MEDIATION");
    Engine::StepFrames(3);
    EXPECT_EQ(plugin->OfType("admanager_setup").size(), 1u);
}

class AdUnitTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        StartKit();
    }
};

TEST_F(AdUnitTest, TheBaseUnitsAreReadyAndCloseAtOnceCallingBackOnce) {
    std::vector<bool> readyInter;
    // The query itself announces availability, so the listener has to be added before the first
    // one; the second query finds no change and raises nothing.
    MnEvents::OnReady_Interstitial().Add([&](bool available) { readyInter.push_back(available); });
    EXPECT_TRUE(MnAdvert::interstitial().IsAvailable());
    EXPECT_TRUE(MnAdvert::interstitial().IsAvailable());
    EXPECT_EQ(readyInter, std::vector<bool>{true}) << "announced once, at the change";

    std::vector<bool> closes;
    std::vector<bool> raised;
    MnEvents::OnClose_Interstitial().Add([&](bool shown) { raised.push_back(shown); });
    MnAdvert::interstitial().Show("", [&](bool shown) { closes.push_back(shown); });
    // No frame is stepped after Show: the base unit has already closed when it returns, and both
    // the callback and the event were given true.
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(MnAdvert::interstitial().Source(), "default");
    // The raise still reaches the listener added to the event; the callback given to Show was used
    // up by its first close.
    MnEvents::OnClose_Interstitial().Raise(true);
    EXPECT_EQ(closes.size(), 1u) << "a later close reaches no callback";

    std::vector<std::string> rewarded;
    MnAdvert::rewarded().Show(
        "shop", [&](bool shown) { rewarded.push_back(shown ? "closed" : "closed unseen"); },
        [&](bool earned) { rewarded.push_back(earned ? "rewarded" : "unrewarded"); });
    // The close is told before the reward, so a caller can't take the close as the last word on
    // the result.
    EXPECT_EQ(rewarded, (std::vector<std::string>{"closed", "rewarded"}));
    EXPECT_EQ(MnAdvert::rewarded().Source(), "shop");
}

TEST_F(AdUnitTest, TheBaseUnitsKeepDefaultsForEmptyTexts) {
    Ad_Base& unit = MnAdvert::banner();
    EXPECT_EQ(unit.Source(), "default");
    EXPECT_EQ(unit.AdType(), "default");
    unit.SetAdType("BANNER");
    unit.SetAdType("");
    EXPECT_EQ(unit.AdType(), "BANNER");
    unit.SetNetwork("net");
    unit.SetNetwork("");
    // An empty network falls back to the default, while an empty ad type above keeps the earlier
    // BANNER.
    EXPECT_EQ(unit.Network(), "default");
}

// The kit's rating popup, checked with the ad units it ships beside.
class AdUnitRatePopupTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        StartKit();
        device = std::make_shared<LocalDevice>(prefs, std::make_shared<Pcg32Random>(1));
        Sdk::SetDevice(device);
    }

    // Looks at root objects only, in each scene the manager lists, so a popup placed under another
    // object would not be counted.
    static int PopupsOpen() {
        int open = 0;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
                open += root->GetComponent<RatePopup>() != nullptr ? 1 : 0;
            }
        }
        return open;
    }

    std::shared_ptr<LocalDevice> device;
};

TEST_F(AdUnitRatePopupTest, FourStarsOrMoreOpenTheStorePageAndEveryChoiceCloses) {
    RatePopup::Show();
    RatePopup::Show();
    Frame();
    EXPECT_EQ(PopupsOpen(), 1);

    ASSERT_NE(RatePopup::instance(), nullptr);
    RatePopup::instance()->StarClicked(3);
    Frame();
    EXPECT_EQ(PopupsOpen(), 0);
    EXPECT_EQ(RatePopup::instance(), nullptr);
    EXPECT_EQ(device->lastOpenedUrl(), "");

    RatePopup::Show();
    ASSERT_NE(RatePopup::instance(), nullptr);
    RatePopup::instance()->StarClicked(5);
    Frame();
    EXPECT_EQ(PopupsOpen(), 0);
    EXPECT_EQ(device->lastOpenedUrl(),
              "https://play.google.com/store/apps/details?id=com.stormvale.game");

    RatePopup::Show();
    RatePopup::instance()->NoThanksClicked();
    Frame();
    EXPECT_EQ(PopupsOpen(), 0);
}

}  // namespace
}  // namespace sv
