#include <gtest/gtest.h>

#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

class CaptureEnemyFlagHintTest : public SectionLevel {
protected:
    static bool HintOpen() { return OpenScreen(GameScreens::CaptureEnemyFlagHint) != nullptr; }

    // Section by section: whether the hint came with the last enemy's death. Each section's
    // completion must close it.
    std::vector<bool> HintPerSection(int levelIndex) {
        StartAt(levelIndex);
        std::vector<bool> shown;
        const std::int32_t sections = LevelData().sectionCount();
        for (std::int32_t section = 0; section < sections; ++section) {
            EXPECT_FALSE(HintOpen()) << "section " << section << " before its last death";
            for (const auto& enemy : Enemies()) {
                Kill(enemy);
            }
            Step(2);
            shown.push_back(HintOpen());
            Get<LevelSignals>()->OnSectionComplete.Dispatch();
            Step();
            EXPECT_FALSE(HintOpen()) << "section " << section << " completed";
            if (section + 1 < sections) {
                EXPECT_TRUE(RunUntilMoved());
            }
        }
        return shown;
    }
};

TEST_F(CaptureEnemyFlagHintTest, TheFourthLevelHintsInEverySection) {
    const auto shown = HintPerSection(3);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown, std::vector<bool>(shown.size(), true));
}

// The third level's last section has the flag tutorial instead.
TEST_F(CaptureEnemyFlagHintTest, TheThirdLevelHintsInAllButItsLastSection) {
    const auto shown = HintPerSection(2);
    ASSERT_GE(shown.size(), 2u);
    std::vector<bool> expected(shown.size(), true);
    expected.back() = false;
    EXPECT_EQ(shown, expected);
}

// A reinforcement killed after the section's last enemy announces again; the hint shown
// stays as it is (no second opening, no close).
TEST_F(CaptureEnemyFlagHintTest, ALaterKillLeavesTheShownHintAlone) {
    StartAt(3);
    int opened = 0;
    int closed = 0;
    Get<ScreenSignals>()->OpenPanel.AddListener([&opened](const OpenNormalPanelArgs& args) {
        opened += args.PanelKey == GameScreens::CaptureEnemyFlagHint;
    });
    Get<ScreenSignals>()->OnPanelClosed.AddListener([&closed](const std::string& key, int) {
        closed += key == GameScreens::CaptureEnemyFlagHint;
    });
    int announced = 0;
    Get<GameplaySignals>()->OnAllEnemyUnitsAreDead.AddListener([&announced] { ++announced; });
    for (const auto& enemy : Enemies()) {
        Kill(enemy);
    }
    Step(2);
    ASSERT_TRUE(HintOpen());
    const auto reinforcement = AddUnit(PoolKey::Solider_Rifle_E, {30, 0, 30});
    Kill(reinforcement);
    Step(2);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(HintOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace sv::test
