/*
 * Checks the two screens that tell the player where to go: the indicator that marks or points at a
 * place, and the hint that names the next flag or the missing rank. The indicator is driven by the
 * IndicateLocation signal, and the tests place its target through the camera so that its pixel
 * position is known beforehand. The hint reads the level and player models when it opens, so a
 * test changes those first. The two meet in one rule: opening the hint closes the indicator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/utils/GamePause.h"
#include "game/ui/hud/CaptureEnemyFlagHintScreensView.h"
#include "game/ui/hud/LocationIndicatorScreensView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

// Level 0 with the level's camera, a target the test places, and the player as `from`.
class GuidanceScreensTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        Step(2);
        // Prefers the camera the active brain drives and falls back to the main one. Positions
        // must go through the camera that renders the level, or the expected pixels would not
        // match.
        const CameraBrain* brain = CameraBrain::active();
        camera = brain != nullptr ? brain->OutputCamera() : Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->orthographic = false;  // depth and the behind case need a perspective view
        target = GameObject::Create("Target");
    }
    void TearDown() override {
        // A test may have destroyed the target itself, so it is checked first.
        if (target) {
            Object::DestroyImmediate(target.get());
        }
        GamePause::Release("GuidanceScreensTest");
        LevelScreenTest::TearDown();
    }

    LocationIndicatorScreensView* Indicate(float selfDestroyAfter = 0.0f, std::string message = {}) {
        IndicateLocationArgs args;
        // With `from` left unset, this makes the player the starting point.
        args.userPlayerIfFromIsNull = true;
        args.to = target->transform();
        // Zero, the default, keeps the indicator open until something else closes it.
        args.selfDestroyAfter = selfDestroyAfter;
        args.message = std::move(message);
        Get<GameplaySignals>()->IndicateLocation.Dispatch(args);
        Step(3);
        return Indicator();
    }
    LocationIndicatorScreensView* Indicator() const {
        return ScreenView<LocationIndicatorScreensView>(GameScreens::LocationIndicator);
    }
    // The world point the camera sees at pixel (x, y) and `depth` in front of it.
    Vector3 SeenAt(float x, float y, float depth) const {
        // A negative depth gives a point behind the camera, which the last arrow case uses.
        return camera->ScreenToWorldPoint(Vector3(x, y, depth));
    }

    Camera* camera = nullptr;
    Ref<GameObject> target;
};

TEST_F(GuidanceScreensTest, TheMarkerFloatsAboveANearTargetAndTheArrowTurnsTowardAFarOne) {
    // (540, 960) is the middle of the screen, so this target lies straight ahead.
    target->transform()->SetPosition(SeenAt(540.0f, 960.0f, 40.0f));
    LocationIndicatorScreensView* view = Indicate(0.0f, "Go here");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->message->text(), "Go here");
    ASSERT_TRUE(view->arrowPointRoot->activeSelf()) << "40 units deep is within 432";
    EXPECT_FALSE(view->arrowDirectionalRoot->activeSelf());
    // The rig follows the soldier: read where the camera sees the target now.
    const Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
    EXPECT_NEAR(p.x, 540.0f, 20.0f);
    EXPECT_NEAR(p.z, 40.0f, 1.0f);
    const Vector3 marker = view->arrowPointRoot->transform()->position();
    EXPECT_NEAR(marker.x, p.x, 0.5f);
    // The marker sits 50 pixels above the point where the target is seen.
    EXPECT_NEAR(marker.y, p.y + 50.0f, 0.5f);
    ExpectGolden(GameScreens::LocationIndicator, "near_target");

    // The arrow lies on a circle of 432 pixels around (540, 960): right is 540 + 432 = 972, up is
    // 960 + 432 = 1392, and left is 540 - 432 = 108. Angles start at right and grow
    // counterclockwise. A point behind the camera projects mirrored, so the arrow has to point the
    // other way.
    const struct {
        const char* what;
        Vector3 seen;  // pixel x, y, depth
        Vector2 arrow;
        float angle;
    } cases[] = {
        {"500 px right", {1040.0f, 960.0f, 2.0f}, {972.0f, 960.0f}, 0.0f},
        {"far above", {540.0f, 1900.0f, 2.0f}, {540.0f, 1392.0f}, 90.0f},
        {"behind the camera, to the right: the arrow turns round", {1040.0f, 960.0f, -2.0f},
         {108.0f, 960.0f}, 180.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Worked out afresh for each case from where the camera stands now, because it keeps
        // following the soldier.
        target->transform()->SetPosition(SeenAt(c.seen.x, c.seen.y, c.seen.z));
        Step(1);
        ASSERT_TRUE(view->arrowDirectionalRoot->activeSelf());
        EXPECT_FALSE(view->arrowPointRoot->activeSelf());
        const Vector3 at = view->arrowDirectionalRoot->transform()->position();
        EXPECT_NEAR(at.x, c.arrow.x, 12.0f);  // the rig drifts a little after the soldier
        EXPECT_NEAR(at.y, c.arrow.y, 12.0f);
        // The drift turns the arrow along the circle but does not change its distance from the
        // middle, so this tolerance can be far tighter than the two above.
        EXPECT_NEAR(Vector2::Distance(Vector2(at.x, at.y), Vector2(540.0f, 960.0f)), 432.0f, 0.5f)
            << "on the circle of 0.4 screen widths";
        const float z = view->arrowDirectionalRoot->transform()->eulerAngles().z;
        // The remainder brings the difference into -180 to 180, so 359 degrees against 0 counts as
        // 1 off and not 359.
        EXPECT_NEAR(std::remainder(z - c.angle, 360.0f), 0.0f, 2.0f);
        if (c.angle == 0.0f) {
            ExpectGolden(GameScreens::LocationIndicator, "arrow_right");
        }
    }

    // Destroyed while the indicator is still open: the view has to cope with a target that
    // vanishes, and it stays open with both markers hidden.
    Object::DestroyImmediate(target.get());
    Step(1);
    EXPECT_FALSE(view->arrowDirectionalRoot->activeSelf()) << "nothing drawn once the target went";
    EXPECT_FALSE(view->arrowPointRoot->activeSelf());
}

TEST_F(GuidanceScreensTest, AnIndicatorClosesItselfInGameTimeAndAnOldDelayNeverClosesItsSuccessor) {
    ASSERT_NE(Indicate(5.0f), nullptr);
    GamePause::Hold("GuidanceScreensTest");
    RunFor(6.0f);
    EXPECT_NE(Indicator(), nullptr) << "game time stands still while paused";
    GamePause::Release("GuidanceScreensTest");
    // The pause used up none of the 5 s, so the indicator closes only now.
    RunFor(5.1f);
    EXPECT_EQ(Indicator(), nullptr);

    // Neither zero nor a negative delay closes the indicator; 6 s is longer than the delay used
    // above.
    for (const float seconds : {0.0f, -1.0f}) {
        ASSERT_NE(Indicate(seconds), nullptr);
        RunFor(6.0f);
        EXPECT_NE(Indicator(), nullptr) << seconds;
    }
    ASSERT_NE(Indicate(2.0f), nullptr);
    ASSERT_NE(Indicate(0.0f), nullptr);  // replaces it
    // The first indicator's 2 s run out within these 3 s and must not close the second one, which
    // has no delay.
    RunFor(3.0f);
    EXPECT_NE(Indicator(), nullptr);

    IndicateLocationArgs clear;
    clear.clear = true;
    Get<GameplaySignals>()->IndicateLocation.Dispatch(clear);
    Step(2);
    EXPECT_EQ(Indicator(), nullptr);
}

TEST_F(GuidanceScreensTest, TheHintNamesTheFlagOrTheRankStillMissingAndClosesTheIndicator) {
    auto& player = *Get<IPlayerModel>();
    auto& runtime = *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    const LevelVo& level = Get<ILevelConfigDataModel>()->GetLevelCycled(player.GetIndexDynamic());
    // A reference into the level's own data, which later tests would read too. The original value
    // is therefore kept in `shipped` and put back further down.
    auto& required = const_cast<LevelVo&>(level).requiredRankToFinishLevel;
    const std::int32_t shipped = required;
    // Opens the hint anew, so it reads the models as they stand. If the screen is missing, the
    // returned text makes the comparison fail instead of a null pointer being read.
    const auto hint = [this]() -> std::string {
        ScreenSignalsExt::Open(screens(), GameScreens::CaptureEnemyFlagHint);
        Step(2);
        auto* view = ScreenView<CaptureEnemyFlagHintScreensView>(GameScreens::CaptureEnemyFlagHint);
        return view != nullptr ? view->hintText->text() : "<not open>";
    };
    runtime.currentSectionIndex = 0;
    // Section 0 must not be the last one, since the last has texts of its own.
    ASSERT_GE(runtime.sectionCount(), 2);
    ASSERT_NE(Indicate(), nullptr);
    EXPECT_EQ(hint(), "CAPTURE FLAG (A)");
    ExpectGolden(GameScreens::CaptureEnemyFlagHint);
    EXPECT_EQ(Indicator(), nullptr) << "the hint closes the indicator";

    // In the last section the text depends on the rank: index 2 is below the required 3 and asks
    // for an upgrade, while 3 is enough.
    runtime.currentSectionIndex = runtime.sectionCount() - 1;
    required = 3;
    player.SetPlayerRankIndex(2);
    EXPECT_EQ(hint(), "Upgrade Your Rank To Continue Capturing");
    player.SetPlayerRankIndex(3);
    // The hint is not reopened here: the signal alone has to renew the text of the open one.
    Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
    auto* view = ScreenView<CaptureEnemyFlagHintScreensView>(GameScreens::CaptureEnemyFlagHint);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->hintText->text(), "CAPTURE ENEMY BASE");
    // A requirement of -1 asks for no rank, so even rank 0 gets the text about the base.
    required = -1;
    player.SetPlayerRankIndex(0);
    EXPECT_EQ(hint(), "CAPTURE ENEMY BASE");
    required = shipped;

    // The pulse: 1.2 after a second, at rest again once the hint is gone.
    view = ScreenView<CaptureEnemyFlagHintScreensView>(GameScreens::CaptureEnemyFlagHint);
    ASSERT_NE(view, nullptr);
    Transform* text = view->hintText->transform();
    RunFor(1.0f);
    EXPECT_NEAR(text->localScale().x, 1.2f, 0.03f);
    ScreenSignalsExt::Clear(screens(), GameScreens::CaptureEnemyFlagHint);
    Step(2);
    // From here on `text` is not read, as it belonged to the closed screen.
    EXPECT_EQ(ScreenView<CaptureEnemyFlagHintScreensView>(GameScreens::CaptureEnemyFlagHint), nullptr);
}

}  // namespace
}  // namespace sv::test
