#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

// A clean world on the reference phone screen, with a root canvas to build under.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::Reset();
        Debug::SetConsoleEnabled(false);
        root = RectTransform::Create("UIRoot");
        canvas = root->gameObject()->AddComponent<Canvas>();
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
        Debug::SetConsoleEnabled(true);
    }

    // A rect of `size` centred on its anchors' reference point.
    static RectTransform* MakeRect(const std::string& name, Transform* parent,
                                   const Vector2& size = {100, 100},
                                   const Vector2& anchoredPosition = {0, 0}) {
        RectTransform* rect = RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
};

inline void ExpectNear(const Vector2& expected, const Vector2& actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

}  // namespace sv
