#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace sv {

// A clean main loop for each test, with the console muted for expected error lines.
class TasksFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(true);
    }
};

}  // namespace sv
