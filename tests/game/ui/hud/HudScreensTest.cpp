/*
 * Checks HUD screens inside a running level: their layers, the joystick's output, the charge
 * button, the player's health bar and the fade. Except for one charge button case on a bare
 * object, the cases start level 0 through a shared fixture and fetch a screen or its view. They
 * drive it with game signals or simulated touches, advance frames, and then read the view or a
 * signal spy. Where a value is read straight after a dispatch, with no frame between, the test
 * demands an immediate reaction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/ui/hud/ChargeButtonScreensView.h"
#include "game/ui/hud/FadeScreensView.h"
#include "game/ui/hud/JoystickScreensView.h"
#include "game/ui/hud/PlayerHealthBarScreensView.h"
#include "game/entities/mounts/PlaneMount.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

// The suites further down are aliases of this fixture, so each of their tests gets its own started
// level and the same pause cleanup.
class HudScreensTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // A fatal failure here ends SetUp alone; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(StartLevel(0));
        Step(2);  // the HUD's templates are placed
    }
    void TearDown() override {
        // A test that stops early on a failed ASSERT may still hold the pause, so it is released
        // here for all tests, including those that never took it.
        GamePause::Release(kPause);
        LevelScreenTest::TearDown();
    }

    static constexpr std::string_view kPause = "HudScreensTest";

    // The name of the layer a screen was placed on.
    std::string LayerOf(std::string_view key) const {
        // A screen that is not open or has no parent yields an empty string, so the caller's
        // comparison fails readably instead of dereferencing null.
        GameObject* screen = ScreenObject(key);
        return screen && screen->transform()->parent()
                   ? screen->transform()->parent()->gameObject()->name()
                   : "";
    }
};

TEST_F(HudScreensTest, TheLevelStartPlacesTheHudOnItsLayersAndNoPlaneCounterWithoutAPlane) {
    EXPECT_EQ(LayerOf(GameScreens::Joystick), "Layer0");
    EXPECT_EQ(LayerOf(GameScreens::PlayerHealthBar), "Layer2");
    EXPECT_EQ(LayerOf(GameScreens::WarProgress), "Layer12");
    EXPECT_EQ(LayerOf(GameScreens::Fade), "Layer15");
    EXPECT_EQ(ScreenObject(GameScreens::PlaneBomb), nullptr);
    // Comparing with an empty list makes a failure print the error lines themselves.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

using JoystickScreenTest = HudScreensTest;

TEST_F(JoystickScreenTest, StreamsItsDirectionEveryPhysicsStepAndStopsForAnAd) {
    auto* view = ScreenView<JoystickScreensView>(GameScreens::Joystick);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->joystick);
    SignalSpy<Vector2> axis(Get<InputSignals>()->OnJoystickAxis);

    RunFor(0.2f);
    // The added half rounds to the nearest whole step before the cast truncates. With a fixed step
    // of 0.02 s, 0.2 / 0.02 gives 10 even if the float division lands just under it.
    ASSERT_EQ(axis.count(), static_cast<std::size_t>(0.2f / Time::fixedDeltaTime() + 0.5f))
        << "untouched, it still sends on every physics step";
    for (const auto& [direction] : axis.calls) {
        EXPECT_EQ(*direction, Vector2()) << "untouched";
    }

    const Vector2 centre = UIDriver::ScreenCentre(*view->joystick->gameObject());
    // The finger rests 150 units straight above the stick's centre. The spy is cleared after this
    // call, so the zero directions sent while untouched do not reach the loop below.
    UIDriver::Hold(centre, centre + Vector2(0.0f, 150.0f), 3);
    axis.calls.clear();
    Step(3);
    // A lower bound, because the number of physics steps need not match the number of frames
    // exactly.
    ASSERT_GE(axis.count(), 3u);
    for (const auto& [direction] : axis.calls) {
        EXPECT_GT(direction->y, 0.5f) << "held up";
    }

    axis.calls.clear();
    Get<AdSignals>()->OnInterShown.Dispatch();
    // No frame runs between the dispatch and this count, so the single zero direction must be sent
    // from within the ad signal itself.
    ASSERT_EQ(axis.count(), 1u) << "the ad stops the soldier at once";
    EXPECT_EQ(*std::get<0>(axis.calls[0]), Vector2());
    EXPECT_FALSE(view->joystick->isHeld());
    Step(3);
    for (const auto& [direction] : axis.calls) {
        EXPECT_EQ(*direction, Vector2()) << "the finger has to touch it again";
    }

    GamePause::Hold(kPause);
    axis.calls.clear();
    Step(3);
    EXPECT_EQ(axis.count(), 0u) << "nothing goes out while the game stands still";
}

TEST_F(JoystickScreenTest, LeavesNoListenerOnceClosed) {
    // Counts are taken while the screen is open and compared relatively later, so listeners that
    // other objects hold on these signals do not matter.
    const std::size_t inter = Get<AdSignals>()->OnInterShown.ListenerCount();
    const std::size_t rewarded = Get<AdSignals>()->OnRewardedShown.ListenerCount();
    ScreenSignalsExt::Clear(screens(), GameScreens::Joystick);
    Step(2);
    ASSERT_EQ(ScreenObject(GameScreens::Joystick), nullptr);
    EXPECT_EQ(Get<AdSignals>()->OnInterShown.ListenerCount(), inter - 1);
    EXPECT_EQ(Get<AdSignals>()->OnRewardedShown.ListenerCount(), rewarded - 1);
    // The spy is attached after the close, so any call it records would come from something still
    // streaming the axis.
    SignalSpy<Vector2> axis(Get<InputSignals>()->OnJoystickAxis);
    Step(3);
    EXPECT_EQ(axis.count(), 0u);
}

// Needs no level: the view sits on a bare object and its handler is called directly. No fixture
// cleans up here, so the test destroys the object itself.
TEST(ChargeButtonScreenTest, ATapSendsOneStartCombatAndTheScreenStays) {
    GameObject* object = GameObject::Create("ChargeButton");
    auto* view = object->AddComponent<ChargeButtonScreensView>();
    int clicks = 0;
    view->ChargeClick.Add([&clicks] { ++clicks; });
    view->OnChargeClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(object->activeSelf());
    Object::DestroyImmediate(object);
}

using ChargeButtonLevelTest = HudScreensTest;

TEST_F(ChargeButtonLevelTest, ATapOnTheButtonSendsStartCombat) {
    ScreenSignalsExt::Open(screens(), GameScreens::ChargeButton);
    Step(2);
    GameObject* screen = ScreenObject(GameScreens::ChargeButton);
    ASSERT_NE(screen, nullptr);
    // The golden is compared before the tap, so it records the button at rest.
    ExpectGolden(GameScreens::ChargeButton);
    SignalSpy<> start(Get<GameplaySignals>()->StartCombat);
    // Unlike the case above, the tap goes through the UI to the child object, so the wiring from
    // button to signal is covered too.
    UIDriver::Tap(*screen->transform()->Find("ChargeButton")->gameObject());
    EXPECT_EQ(start.count(), 1u);
}

using PlayerHealthBarScreenTest = HudScreensTest;

TEST_F(PlayerHealthBarScreenTest, StartsFullAndShown) {
    auto* view = ScreenView<PlayerHealthBarScreensView>(GameScreens::PlayerHealthBar);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isMountEnabled());
    EXPECT_FALSE(view->isLowHealth());
    EXPECT_FLOAT_EQ(view->healthBarGroup->alpha(), 1.0f);
    RunFor(0.3f);  // the fill's tween ends
    EXPECT_NEAR(view->fillImage->fillAmount(), 1.0f, 1e-3f);
    ExpectGolden(GameScreens::PlayerHealthBar);
}

TEST_F(PlayerHealthBarScreenTest, LowHealthPulsesBelowFortyPercent) {
    auto* view = ScreenView<PlayerHealthBarScreensView>(GameScreens::PlayerHealthBar);
    ASSERT_NE(view, nullptr);
    view->SetMaxHealth(100);
    // With a maximum of 100 the limit is inclusive: 40 still pulses and 41 does not. The healthy
    // case comes last, so it also checks that an indicator already pulsing goes back to zero.
    const struct {
        int health;
        bool pulses;
    } cases[] = {{39, true}, {40, true}, {41, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        Get<GameplaySignals>()->OnPlayerTakeDamage.Dispatch(c.health);
        EXPECT_EQ(view->isLowHealth(), c.pulses);
        // The indicator is animated, so its alpha is read only after it has had time to leave zero
        // or return to it.
        RunFor(0.4f);
        EXPECT_EQ(view->lowDamageIndicator->alpha() > 0.0f, c.pulses);
    }
}

TEST_F(PlayerHealthBarScreenTest, FadesTwoSecondsAfterTheLastChangeAndStandsStillWhilePaused) {
    auto* view = ScreenView<PlayerHealthBarScreensView>(GameScreens::PlayerHealthBar);
    ASSERT_NE(view, nullptr);
    auto& damage = Get<GameplaySignals>()->OnPlayerTakeDamage;
    // The fade waits 2 s and lasts 1 s. Reading at 1.5 + 1.0 = 2.5 s finds it about halfway; had
    // the repeated 900 restarted the wait, the fade would begin at 3.5 s and alpha would still be
    // 1.
    damage.Dispatch(900);
    RunFor(1.5f);
    damage.Dispatch(900);  // the same value: the fade is not restarted
    RunFor(1.0f);
    const float fading = view->healthBarGroup->alpha();
    EXPECT_LT(fading, 1.0f);
    EXPECT_GT(fading, 0.0f);

    GamePause::Hold(kPause);
    // A second would be enough to finish the fade, so an unchanged alpha shows that it stopped
    // with the game.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(view->healthBarGroup->alpha(), fading);
    GamePause::Release(kPause);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(view->healthBarGroup->alpha(), 0.0f) << "a full fade takes a second";
}

TEST_F(PlayerHealthBarScreenTest, AMountOfATypeNoUnitHasLeavesTheMountBarHidden) {
    auto* view = ScreenView<PlayerHealthBarScreensView>(GameScreens::PlayerHealthBar);
    ASSERT_NE(view, nullptr);
    GameObject* object = GameObject::Create("StrayMount");
    // The mount's type is left as constructed, and the attach signal is sent by hand without a
    // real mounting.
    auto* mount = object->AddComponent<PlaneMount>();
    Get<MountSignals>()->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>(mount));
    EXPECT_FALSE(view->isMountEnabled());
    EXPECT_FALSE(view->mountHealthRoot->activeSelf());
    Object::DestroyImmediate(object);
}

TEST_F(PlayerHealthBarScreenTest, FloatsAboveTheSoldierThroughAPerspectiveCamera) {
    auto* view = ScreenView<PlayerHealthBarScreensView>(GameScreens::PlayerHealthBar);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->playerTransform);
    const CameraBrain* brain = CameraBrain::active();
    // Falls back to the main camera when no brain is active; the expected points below are
    // projected through this same camera.
    Camera* camera = brain != nullptr ? brain->OutputCamera() : Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->orthographic = false;  // the level's rig looks down orthographically
    // The bar's anchor lies 3 units above the player on foot and 6 units when mounted.
    const struct {
        bool mounted;
        float height;
    } cases[] = {{false, 3.0f}, {true, 6.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mounted ? "mounted" : "on foot");
        view->SetMountHealthEnabled(c.mounted);
        // The two cases send different values because a repeated one does not count as a change
        // and would not bring the bar back.
        Get<GameplaySignals>()->OnPlayerTakeDamage.Dispatch(c.mounted ? 800 : 900);  // shown
        Step(2);
        const Vector3 expected = camera->WorldToScreenPoint(view->playerTransform->position() +
                                                            Vector3(0.0f, c.height, 0.0f));
        const Vector3 placed = view->healthBarGroup->transform()->position();
        // Half a pixel of tolerance on screen x and y; depth is not compared.
        EXPECT_NEAR(placed.x, expected.x, 0.5f);
        EXPECT_NEAR(placed.y, expected.y, 0.5f);
    }
}

using FadeScreenTest = HudScreensTest;

TEST_F(FadeScreenTest, AFadeOutDuringAFadeInJumpsToOpaqueAndAZeroFadeInIsOpaqueAtOnce) {
    auto* view = ScreenView<FadeScreensView>(GameScreens::Fade);
    ASSERT_NE(view, nullptr);
    auto& camera = *Get<CameraSignals>();
    camera.FadeIn.Dispatch(1.0f);
    RunFor(0.25f);
    const float halfIn = view->fadeImage->alpha();
    EXPECT_GT(halfIn, 0.0f);
    EXPECT_LT(halfIn, 1.0f);
    // Alpha is partway up at this point. The fade-out starts from full opacity rather than from
    // the current value, and the jump is visible before another frame runs.
    camera.FadeOut.Dispatch(1.0f);
    EXPECT_FLOAT_EQ(view->fadeImage->alpha(), 1.0f);
    RunFor(0.25f);
    EXPECT_LT(view->fadeImage->alpha(), 1.0f);
    // Together with the quarter second above this makes 1.25 s, past the end of the 1 s fade.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(view->fadeImage->alpha(), 0.0f);

    // A zero duration must finish inside the dispatch, since no frame follows before the check.
    camera.FadeIn.Dispatch(0.0f);
    EXPECT_FLOAT_EQ(view->fadeImage->alpha(), 1.0f);
}

}  // namespace
}  // namespace sv::test
