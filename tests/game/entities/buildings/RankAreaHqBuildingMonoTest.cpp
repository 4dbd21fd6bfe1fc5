/*
 * Builds a rank area by hand and checks its hint boards and its rank display. Enabling one board
 * turns off the one shown before and records its number in currentStatus. The rank display takes a
 * sprite and a name, but the boss flag in the player prefs overrides both.
 */
#include "game/data/models/PlayerPrefHelper.h"
#include "game/entities/buildings/RankAreaHqBuildingMono.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

class RankAreaHqBuildingMonoTest : public HqBuildingTest {
protected:
    RankAreaHqBuildingMono& Area() {
        // The parts are assigned before Build activates the object, so they are in place when the
        // behaviour wakes up.
        return Build<RankAreaHqBuildingMono>(1, {}, [](ObjectBuilder& root, RankAreaHqBuildingMono& area) {
            area.ranks = &root.Child("Rank").Add<SpriteRenderer>();
            area.rankName = &root.Child("Name").Add<TextLabel>();
            area.bossSprite = std::make_shared<Sprite>();
            area.upgradeRoot = root.Child("Upgrade").object();
            area.killAllRoot = root.Child("KillAll").object();
            area.gotoFlagRoot = root.Child("GotoFlag").object();
        });
    }
    // The framework makes a new fixture for each test, so a boss flag set in one does not reach
    // another.
    MemoryPlayerPrefs prefs;
};

TEST_F(RankAreaHqBuildingMonoTest, ShowsOneHintBoardAtATime) {
    auto& area = Area();
    EXPECT_EQ(area.currentStatus, RankAreaHqBuildingMono::kNoHint);
    area.EnableKillAllRoot();
    // The kill-all board is status 1 and the go-to-flag board 2; kNoHint holds until one is
    // enabled.
    EXPECT_EQ(area.currentStatus, 1);
    EXPECT_FALSE(area.upgradeRoot->activeSelf());
    EXPECT_TRUE(area.killAllRoot->activeSelf());
    EXPECT_FALSE(area.gotoFlagRoot->activeSelf());
    area.EnableGotoFlagRoot();
    EXPECT_EQ(area.currentStatus, 2);
    EXPECT_FALSE(area.killAllRoot->activeSelf());
    EXPECT_TRUE(area.gotoFlagRoot->activeSelf());
}

TEST_F(RankAreaHqBuildingMonoTest, ABossLevelShowsTheBossWhateverRankIsPassed) {
    auto& area = Area();
    const auto sergeant = std::make_shared<Sprite>();
    area.UpdateRankTexture(sergeant, "Sergeant", prefs);
    EXPECT_EQ(area.ranks->sprite(), sergeant);
    EXPECT_EQ(area.rankName->text, "SERGEANT");

    PlayerPrefHelper::SetIsBossLevelActive(prefs, true);
    // Passes the same sprite and name as before, so the changed result can only come from the boss
    // flag.
    area.UpdateRankTexture(sergeant, "Sergeant", prefs);
    EXPECT_EQ(area.ranks->sprite(), area.bossSprite);
    EXPECT_EQ(area.rankName->text, "BOSS");
}

}  // namespace
}  // namespace sv
