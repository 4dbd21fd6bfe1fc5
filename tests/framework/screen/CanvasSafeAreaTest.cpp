/*
 * Checks how the safe-area behaviour turns the screen's safe rectangle into anchors on a canvas's
 * "SafeArea" child, and how a later screen change reaches the instances on an engine step. The
 * last seen area, last resolution, instance list and change event are static, so the canvases
 * within a test share them. A test therefore changes the screen, steps the engine, then reads both
 * the anchors and the shared state.
 */
#include <gtest/gtest.h>

#include "framework/screen/CanvasSafeArea.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class CanvasSafeAreaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Screen::SetResolution(1000, 2000);
        Screen::SetSafeArea(Rect(0, 100, 1000, 1800));
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }

    // A canvas with (or without) its "SafeArea" child, then the safe-area behaviour.
    static CanvasSafeArea* MakeCanvas(const std::string& name, bool withSafeArea = true) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name);
        object->AddComponent<Canvas>();
        if (withSafeArea) {
            RectTransform::Create("SafeArea", object->transform());
        }
        // Added last because adding it already anchors the child: the first test reads the anchors
        // without an engine step.
        return object->AddComponent<CanvasSafeArea>();
    }
    static void ExpectAnchors(const CanvasSafeArea& helper, Vector2 min, Vector2 max) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(helper.safeAreaTransform);
        EXPECT_EQ(helper.safeAreaTransform->anchorMin(), min) << helper.name();
        EXPECT_EQ(helper.safeAreaTransform->anchorMax(), max) << helper.name();
    }
};

TEST_F(CanvasSafeAreaTest, WakingAnchorsTheSafeAreaChildToTheScreensSafeArea) {
    CanvasSafeArea* helper = MakeCanvas("A");
    // The area spans y 100 to 1900 of 2000, so 100/2000 = 0.05 and 1900/2000 = 0.95.
    ExpectAnchors(*helper, {0, 0.05f}, {1, 0.95f});
    EXPECT_EQ(CanvasSafeArea::lastSafeArea, Rect(0, 100, 1000, 1800));
    EXPECT_EQ(CanvasSafeArea::lastResolution, Vector2(1000, 2000));
}

TEST_F(CanvasSafeAreaTest, AMovedSafeAreaReanchorsEveryInstanceInOneFrame) {
    CanvasSafeArea* a = MakeCanvas("A");
    CanvasSafeArea* b = MakeCanvas("B");
    CanvasSafeArea* bare = MakeCanvas("Bare", false);
    Engine::Step(1.0f / 60);

    Screen::SetSafeArea(Rect(100, 0, 800, 2000));  // a notch on the side after a rotation
    Engine::Step(1.0f / 60);

    ExpectAnchors(*a, {0.1f, 0}, {0.9f, 1});
    ExpectAnchors(*b, {0.1f, 0}, {0.9f, 1});
    // Without a child there is nothing to anchor, yet the instance still counts among the three
    // helpers.
    EXPECT_FALSE(bare->safeAreaTransform);
    EXPECT_EQ(CanvasSafeArea::helpers.size(), 3u);
}

TEST_F(CanvasSafeAreaTest, AResolutionChangeIsAnnouncedOnceAndTheNextInstanceWatchesAfterTheFirst) {
    CanvasSafeArea* first = MakeCanvas("First");
    CanvasSafeArea* second = MakeCanvas("Second");
    int changes = 0;
    CanvasSafeArea::OnResolutionOrOrientationChanged.AddListener([&] { ++changes; });
    Engine::Step(1.0f / 60);

    Screen::SetResolution(2000, 1000);
    Engine::StepFrames(3);
    EXPECT_EQ(changes, 1);

    Object::Destroy(first->gameObject());
    Engine::Step(1.0f / 60);
    ASSERT_EQ(CanvasSafeArea::helpers.size(), 1u);
    EXPECT_EQ(CanvasSafeArea::helpers.front().get(), second);

    // With the first instance gone, the second must notice this change itself: 900/1000 gives 0.9.
    Screen::SetSafeArea(Rect(0, 0, 2000, 900));
    Engine::Step(1.0f / 60);
    ExpectAnchors(*second, {0, 0}, {1, 0.9f});
}

}  // namespace
}  // namespace sv
