/*
 * Drives the settings panel in its level form and its lobby form, and checks what reaches the rest
 * of the game: pause signals and time scale, player settings, the notification permission, the
 * consent flow with the ad banner, the clipboard and interstitial requests. A test opens a form by
 * its screen key, acts on the widgets of the returned view, then steps frames where a close or an
 * answer arrives later. Looped cases share one running game, so each sets its own inputs and
 * leaves the panel closed for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/utils/GameLinks.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/game/SettingsPanelScreensView.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalDevice.h"
#include "tests/game/ui/popups/OffersScreenTest.h"

namespace sv::test {
namespace {

class SettingsPanelTest : public OffersScreenTest {
protected:
    // The default key names the level form; the lobby form needs its own key. Both are served by
    // the same view class.
    SettingsPanelScreensView* OpenPanel(std::string_view key = GameScreens::SettingsPanel) {
        return OpenScreen<SettingsPanelScreensView>(key);
    }
    // Taps a fixed point near the corner of the screen, so the tap goes to whatever lies there and
    // not to a chosen widget.
    static void TapBackground() { UIDriver::Tap(Vector2(40.0f, 40.0f)); }
    static std::string LastOpenedPage() {
        // The pointer cast gives null for any other kind of device; the marker text then appears
        // in the failed comparison instead of a crash.
        const auto* device = dynamic_cast<const LocalDevice*>(&Sdk::device());
        return device != nullptr ? device->lastOpenedUrl() : "<no local device>";
    }
    IPlayerModel& Player() const { return *Get<IPlayerModel>(); }
};

// The level form says so through UISignals.PauseGame: true when it opens, false when it goes;
// the lobby form says nothing.
TEST_F(SettingsPanelTest, TheLevelFormPausesUntilEitherCloseOrTheLastFlagRemovesIt) {
    // Keeps each dispatch in order, so a doubled pause fails the comparison just as a missing one
    // does.
    std::vector<bool> pauses;
    // The listener captures the local vector by reference, which is why the test takes it off
    // again in its last line.
    const ListenerToken token =
        Get<UISignals>()->PauseGame.AddListener([&pauses](const bool& pause) { pauses.push_back(pause); });
    // Three separate ways out of the same panel; the loop expects an identical result from each.
    const std::vector<std::pair<const char*, std::function<void(SettingsPanelScreensView&)>>> closes = {
        {"close button", [](SettingsPanelScreensView& panel) { Tap(panel.closeButton); }},
        {"background", [](SettingsPanelScreensView&) { TapBackground(); }},
        {"last flag", [this](SettingsPanelScreensView&) { Get<GameplaySignals>()->OnLastEnemyFlagCaptured.Dispatch(); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        pauses.clear();
        SettingsPanelScreensView* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(pauses, std::vector<bool>{true});
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_FALSE(panel->restoreButton->gameObject()->activeSelf());
        EXPECT_TRUE(panel->privacyButton->gameObject()->activeSelf());
        close(*panel);
        Step(2);
        EXPECT_EQ(ScreenObject(GameScreens::SettingsPanel), nullptr);
        // One false has followed the one true. Together with the time scale of 1 and no holds
        // left, this shows that the next case starts unpaused.
        EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(GamePause::holdCount(), 0u);
    }
    pauses.clear();
    ASSERT_NE(OpenPanel(LobbyScreens::SettingsPanel), nullptr);
    Close(LobbyScreens::SettingsPanel);
    EXPECT_EQ(pauses, std::vector<bool>{}) << "the lobby form";
    Get<UISignals>()->PauseGame.RemoveListener(token);
}

TEST_F(SettingsPanelTest, TheSliderAndTheHapticsToggleWriteThePlayerAndOpenWithItsValues) {
    // Set before the panel opens, because the first two widget checks are about the values it
    // opens with. The later changes, 0.8 to 0.25 and on to off, must then reach the player.
    Player().SetSoundVolume(0.8f);
    Player().SetHapticEnabled(true);
    SettingsPanelScreensView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->soundSlider->slider->value(), 0.8f);
    EXPECT_TRUE(panel->hapticToggle->isOn());
    panel->soundSlider->slider->SetValue(0.25f);
    panel->hapticToggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(Player().SoundVolume(), 0.25f);
    EXPECT_FALSE(Player().HapticEnabled());
}

// The permission answers three frames after the request; a refusal turns the toggle back off.
TEST_F(SettingsPanelTest, TurningNotificationsOnAsksThePermissionAndFollowsItsAnswer) {
    // The columns after the answer are the stored setting, the toggle and whether the row is still
    // visible. A plain refusal keeps the row, so the player can try again; DeniedDontAskAgain
    // takes it away.
    const struct {
        NotificationPermission answer;
        bool setting, toggle, row;
    } cases[] = {
        {NotificationPermission::Allowed, true, true, true},
        {NotificationPermission::Denied, false, false, true},
        {NotificationPermission::DeniedDontAskAgain, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Reset for each case, since a permission that is already Allowed takes effect at once, as
        // the end of this test shows.
        notifications->SetPermission(NotificationPermission::NotRequested);
        notifications->ScriptPermissionAnswer(c.answer);
        Player().SetNotificationsEnabled(false);
        SettingsPanelScreensView* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->notificationsToggle->isOn());
        panel->notificationsToggle->SetIsOn(true);
        // Two frames in, the answer is still one frame away; the three steps further down bring
        // the total to five, past its arrival.
        Step(2);
        EXPECT_FALSE(Player().NotificationsEnabled()) << "still pending";
        Step(3);
        EXPECT_EQ(Player().NotificationsEnabled(), c.setting);
        EXPECT_EQ(panel->notificationsToggle->isOn(), c.toggle);
        EXPECT_EQ(panel->notificationsObj->activeSelf(), c.row);
        Close(GameScreens::SettingsPanel);
    }
    // Allowed already: on and off at once, without asking.
    notifications->SetPermission(NotificationPermission::Allowed);
    SettingsPanelScreensView* panel = OpenPanel();
    panel->notificationsToggle->SetIsOn(true);
    EXPECT_TRUE(Player().NotificationsEnabled());
    panel->notificationsToggle->SetIsOn(false);
    EXPECT_FALSE(Player().NotificationsEnabled());
    EXPECT_FALSE(panel->notificationsToggle->isOn());
}

TEST_F(SettingsPanelTest, PrivacyHidesTheBannerUntilTheConsentFlowAnswersAndAnErrorOpensThePolicy) {
    // A cast to a reference throws std::bad_cast when the ads SDK is not the local one, so the
    // test can't go on with a null pointer.
    auto& adsSdk = dynamic_cast<LocalAdsSdk&>(Sdk::ads());
    // An empty error means the flow ends normally. Whether the banner returns depends on no-ads
    // ownership and not on the error: the failed flow brings it back too.
    const struct {
        const char* name;
        std::optional<ConsentError> error;
        bool noAds;
        bool bannerAfter;
    } cases[] = {
        {"consent given", std::nullopt, false, true},
        {"no-ads owned", std::nullopt, true, false},
        {"flow failed", ConsentError{7, "form unavailable"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Get<IIAPModel>()->SetNoAdsPurchased(c.noAds);
        adsSdk.ScriptConsentAnswer(c.error);
        SettingsPanelScreensView* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        // Switched on in each case, even with no-ads owned, so that finding it hidden right after
        // the tap is a real change.
        AdManager::SetBannerVisibleNow(true);
        // Leaves just the lines logged from the tap onward for the error checks below.
        log->Clear();
        Tap(panel->privacyButton);
        EXPECT_FALSE(AdManager::IsBannerVisible());
        // The banner is read again only after 1.1 seconds, to give the scripted answer time to
        // arrive.
        RunFor(1.1f);
        EXPECT_EQ(AdManager::IsBannerVisible(), c.bannerAfter);
        const std::vector<std::string> errors = ErrorLines();
        if (c.error) {
            EXPECT_EQ(LastOpenedPage(), GameLinks::Get().privacyPolicy);
            // Has to be an ASSERT, as the next check reads errors[0].
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("OnCFCompletionAction returned error! Code: 7 Message: form unavailable"),
                      std::string::npos)
                << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        Close(GameScreens::SettingsPanel);
    }
    // Ownership and the scripted error are cleared first, which leaves being offline as the one
    // reason for the banner to stay hidden.
    Get<IIAPModel>()->SetNoAdsPurchased(false);
    adsSdk.ScriptConsentAnswer(std::nullopt);
    GoOffline();
    SettingsPanelScreensView* panel = OpenPanel();
    AdManager::SetBannerVisibleNow(true);
    Tap(panel->privacyButton);
    RunFor(1.1f);
    EXPECT_FALSE(AdManager::IsBannerVisible()) << "no banner while offline";
}

TEST_F(SettingsPanelTest, TheIdShownIsThePlayersOwnAndATapCopiesIt) {
    SettingsPanelScreensView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::string id = Sdk::device().UniqueIdentifier();
    // Pins the device's id to the known test value, so that the comparisons below can't pass on
    // two empty strings or a random id.
    ASSERT_EQ(id, kPlayerId);
    EXPECT_EQ(panel->satoriIdText->text(), id);
    EXPECT_EQ(panel->configTestText->text(), "Default Remotes");
    Tap(panel->satoriIdButton);
    EXPECT_EQ(Sdk::device().Clipboard(), id);
}

TEST_F(SettingsPanelTest, OnlyTheLobbyFormAsksForAnInterstitialOnCloseAndItNeverPauses) {
    SettingsPanelScreensView* lobby = OpenPanel(LobbyScreens::SettingsPanel);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Tap(lobby->closeButton);
    Step(2);
    EXPECT_EQ(ScreenObject(LobbyScreens::SettingsPanel), nullptr);
    // The whole list is compared here, so the lobby form asked exactly once. After the level form
    // closes, the size must still be 1.
    EXPECT_EQ(ads->placements, std::vector<std::string>{"back_to_lobby"});
    SettingsPanelScreensView* level = OpenPanel();
    ASSERT_NE(level, nullptr);
    Tap(level->closeButton);
    Step(2);
    EXPECT_EQ(ads->placements.size(), 1u);
}

TEST_F(SettingsPanelTest, BothFormsMatchTheirGoldens) {
    ASSERT_NE(OpenPanel(), nullptr);
    ExpectGolden(GameScreens::SettingsPanel);
    // Closed before the lobby form opens, so the two forms are not on screen together for the
    // second picture.
    Close(GameScreens::SettingsPanel);
    ASSERT_NE(OpenPanel(LobbyScreens::SettingsPanel), nullptr);
    ExpectGolden(LobbyScreens::SettingsPanel);
}

}  // namespace
}  // namespace sv::test
