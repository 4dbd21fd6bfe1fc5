/*
 * Feeds touches, keys and mouse buttons in through the Inject calls and reads them back through
 * the polling calls. An injected event is not visible until the next Engine::Step, which also ages
 * the state left by the frame before: Began turns into Stationary, and down or up flags last for
 * one frame. Each check therefore follows the order inject, step, read.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class InputTest : public EngineTest {
protected:
};

TEST_F(InputTest, TouchPhasesFollowTheFrames) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0);  // lands with the next frame
    Engine::Step(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // The touch also acts as mouse button 0, so code that polls the mouse sees the finger too.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKeyDown());

    // Both moves land in one frame and merge into one touch: the delta runs from the last frame's
    // (10, 20) to the final (18, 24), giving (8, 4).
    Input::InjectTouch(3, TouchPhase::Moved, {15, 20});
    Input::InjectTouch(3, TouchPhase::Moved, {18, 24});
    Engine::Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));
    EXPECT_EQ(Input::mousePosition(), Vector3(18, 24, 0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // With no event for the finger, the touch stays listed but its delta drops to zero.
    Engine::Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::InjectTouch(3, TouchPhase::Ended, {18, 24});
    Engine::Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch is readable for exactly one frame and is gone after the next step.
    Engine::Step(0.016f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Input::InjectTouch(2, TouchPhase::Began, {5, 5});
    Engine::Step(0.016f);
    EXPECT_EQ(Input::touchCount(), 1);
    // Finger 2 was dropped at its Began, so its later move neither creates a touch nor disturbs
    // finger 1.
    Input::InjectTouch(2, TouchPhase::Moved, {6, 6});
    Engine::Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::SetMultiTouchEnabled(true);
    // The second finger counts only from a fresh Began made after multi-touch is on.
    Input::InjectTouch(2, TouchPhase::Began, {5, 5});
    Engine::Step(0.016f);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0);  // out of range reads a default touch
}

TEST_F(InputTest, KeysAndButtonsAreDownOrUpForOneFrame) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectMouseButton(1, true);
    Engine::Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Nothing is injected here: the key stays held, but its down flag has expired.
    Engine::Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    Input::InjectKey(KeyCode::Escape, false);
    Input::InjectMouseButton(1, false);
    Engine::Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
}  // namespace sv
