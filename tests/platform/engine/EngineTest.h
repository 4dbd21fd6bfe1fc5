#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace sv {

// A clean world for each test, with the console quiet (tests read lines through LogCapture).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(true);
    }
};

}  // namespace sv
