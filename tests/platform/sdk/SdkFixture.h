#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "tests/support/TempFolder.h"

namespace sv::test {

// A clean engine and SDK registry per test, the data folder in a temporary folder, and
// frames stepped by hand at 60 per second.
class SdkFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Reset();
        Application::SetPersistentDataPath((folder.path() / "data").string());
    }
    void TearDown() override {
        Engine::Reset();
        Application::Reset();
    }

    // Steps whole frames until `seconds` of unscaled time more have passed.
    static void Run(double seconds) {
        const double until = Time::unscaledTimeAsDouble() + seconds - 1e-6;
        while (Time::unscaledTimeAsDouble() < until) {
            Engine::Step(kFrame);
        }
    }
    // Steps frames until `done`, at most `seconds`; the frames it took, or -1.
    static int FramesUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const int limit = static_cast<int>(std::ceil(seconds / kFrame));
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Step(kFrame);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    // The lines the local publisher analytics wrote so far.
    static std::vector<nlohmann::json> AnalyticsLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream file(LocalPublisherAnalyticsSdk::FilePath());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    TempFolder folder;
};

}  // namespace sv::test
