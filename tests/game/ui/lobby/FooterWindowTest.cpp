/*
 * Checks the lobby's tab bar: which tabs open, what a switch clears and opens, and when it asks
 * for an advertisement. Each test boots a lobby whose ad service is replaced by a recorder, then
 * taps tabs and compares the recorded steps with the footer's current section. Locked or
 * unavailable tabs must log an error and leave both untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/screen/SafeAreaBannerPosition.h"
#include "game/data/services/AdService.h"
#include "game/ui/lobby/FooterWindow.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// Notes the placement and never calls the close callback, so a section change that waited for the
// advertisement to close would never happen in these tests.
class RecordingAds : public AdService {
public:
    std::vector<std::string> asked;
    void TryShowInterstitial(const std::string& placement, CloseCallback) override {
        asked.push_back(placement);
    }
};

class FooterWindowTest : public LobbyTest {
protected:
    void BootWithAds(int finishedLevels) {
        LateWorldMap::late = false;
        // The hook has to be set before BootLobby so that the lobby's screens find the recorder
        // instead of the usual service.
        beforeLobby = [this] { Replace<AdService>(ads); };
        BootLobby(finishedLevels);
    }
    FooterWindow& footer() const { return *ScreenView<FooterWindow>(LobbyScreens::Footer); }
    Text& EquipmentTitle() const {
        return *Part(LobbyScreens::Footer, "Container/EQUIPMENT/Title")->GetComponent<Text>();
    }

    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
};

TEST_F(FooterWindowTest, StartsOnTheCampaignAndATapOnItsTabDoesNothing) {
    BootWithAds(2);
    EXPECT_EQ(footer().currentSection(), SectionType::Campaign);
    GameObject* campaign = ScreenObject(LobbyScreens::Campaign);
    SignalSpy<SafeAreaBannerPosition> safeArea(screens().SafeAreaChanged);
    steps.clear();
    TapTab("CAMPAIGN");
    Step(2);
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(steps.empty()) << steps.front();
    EXPECT_EQ(safeArea.count(), 0u);
    EXPECT_EQ(ScreenObject(LobbyScreens::Campaign), campaign) << "the same window stays";
    EXPECT_TRUE(ads->asked.empty());
}

TEST_F(FooterWindowTest, FromEquipmentBackToTheCampaignClearsLayerThreeAndOpensTheCampaignAtOnce) {
    BootWithAds(2);
    TapTab("EQUIPMENT");
    Step();
    steps.clear();
    // Attached after the equipment tab has opened, so the one change counted belongs to the way
    // back.
    SignalSpy<SafeAreaBannerPosition> safeArea(screens().SafeAreaChanged);
    TapTab("CAMPAIGN");
    EXPECT_NE(ScreenObject(LobbyScreens::Campaign), nullptr) << "open within the tap";
    EXPECT_EQ(steps, (Steps{"clear 3", "open Lobby/Campaign"}));
    ASSERT_EQ(safeArea.count(), 1u);
    EXPECT_EQ(std::get<0>(safeArea.calls[0]), SafeAreaBannerPosition::NoSafeArea);
    EXPECT_EQ(footer().currentSection(), SectionType::Campaign);
}

TEST_F(FooterWindowTest, TheEquipmentTabOpensOnceTwoLevelsAreFinished) {
    BootWithAds(1);
    // Two finished levels mean that level 3 is next, hence the number in the title.
    EXPECT_EQ(EquipmentTitle().text(), "Unlock at LVL3");
    EXPECT_TRUE(Part(LobbyScreens::Footer, "Container/EQUIPMENT/LockIcon")->activeSelf());
    EXPECT_FALSE(Part(LobbyScreens::Footer, "Container/EQUIPMENT/Icon")->activeSelf());
    steps.clear();
    TapTab("EQUIPMENT");
    EXPECT_EQ(ErrorCount(FooterWindow::kSectionLocked), 1u);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(footer().currentSection(), SectionType::Campaign);

    RebootLobby(2);
    EXPECT_EQ(EquipmentTitle().text(), "EQUIPMENT");
    EXPECT_FALSE(Part(LobbyScreens::Footer, "Container/EQUIPMENT/LockIcon")->activeSelf());
    steps.clear();
    TapTab("EQUIPMENT");
    // No frame has run since the tap, so only the immediate steps are listed.
    EXPECT_EQ(steps, (Steps{"clear 0", "open Lobby/EquipmentSection"}));
    EXPECT_EQ(footer().currentSection(), SectionType::Equipment);
}

TEST_F(FooterWindowTest, TheLeaderboardIsNotAvailable) {
    BootWithAds(2);
    steps.clear();
    TapTab("LEADERBOARD");
    EXPECT_EQ(ErrorCount(FooterWindow::kNotAvailable), 1u);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(footer().currentSection(), SectionType::Campaign);
}

TEST_F(FooterWindowTest, OnlyATapBackToTheCampaignAsksForAnInterstitial) {
    BootWithAds(2);
    TapTab("ARMY");
    EXPECT_TRUE(ads->asked.empty());
    TapTab("CAMPAIGN");
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"back_to_lobby"}));
    TapTab("ARMY");
    // The same switch from the army tab as before, sent by signal this time; the section changes
    // but the count of requests stays at one.
    Shared<GlobalSignals>()->ChangeSection.Dispatch(SectionType::Campaign);
    EXPECT_EQ(footer().currentSection(), SectionType::Campaign);
    EXPECT_EQ(ads->asked.size(), 1u) << "a switch sent by signal never asks";
}

TEST_F(FooterWindowTest, Goldens) {
    BootWithAds(1);
    ExpectScreenGolden(ScreenObject(LobbyScreens::Footer), LobbyScreens::Footer, "locked");
    // The equipment tab is the difference wanted between the two pictures, and a new boot with two
    // finished levels unlocks it.
    RebootLobby(2);
    ExpectScreenGolden(ScreenObject(LobbyScreens::Footer), LobbyScreens::Footer, "unlocked");
}

}  // namespace
}  // namespace sv::test
