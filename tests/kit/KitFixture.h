#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "kit/Vantrell.h"
#include "kit/analytics/Analytics.h"
#include "kit/analytics/IAnalyticsPlugin.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "tests/kit/KitStartStages.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"
#include "tests/support/TempFolder.h"

namespace sv::testing {

// Keeps every event text the kit hands to its plugin.
class RecordingPlugin : public IAnalyticsPlugin {
public:
    void addSnowflakeEvent(const std::string& json) override {
        std::lock_guard lock(mutex_);
        events_.push_back(json);
    }
    void AddEvent(const std::string& json) override { addSnowflakeEvent(json); }
    std::string getAdvertisingID() override { return advertisingId; }

    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Events whose "type" is `type`.
    std::vector<std::string> OfType(const std::string& type) const {
        std::vector<std::string> found;
        for (const auto& e : Events()) {
            if (e.find("\"type\":\"" + type + "\"}") != std::string::npos) {
                found.push_back(e);
            }
        }
        return found;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

    std::string advertisingId;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

// A device for the kit: in-memory preferences that survive simulated restarts, a fixed clock
// (2026-01-01 00:00:00.123 UTC), a seeded random stream and a recording plugin.
class KitFixture : public ::testing::Test {
protected:
    static constexpr long long kStartMs = 1767225600123LL;

    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        Application::SetTemporaryCachePath((folder.path() / "cache").string());
        Application::SetPersistentDataPath((folder.path() / "data").string());
        settings.ABTestElements = {{"pricing", 0.5f, 2}};
        FreshProcess();
    }
    void TearDown() override {
        Engine::Reset();
        Vantrell::Reset();
        KitServices::Reset();
        Application::Reset();
    }

    // A new process on the same device: kit state gone, preferences and files kept.
    void FreshProcess() {
        Engine::Reset();
        Vantrell::Reset();
        KitServices::Reset();
        KitServices::SetPrefs(prefs);
        KitServices::SetClock(clock);
        KitServices::SetRandom(std::make_shared<Pcg32Random>(++seed));
        VantrellSettings::Override(settings);
        Analytics::SetPlugin(plugin);
    }

    // The start-up stages as the game's bootstrap runs them, then the frames the
    // after-scene-load hook needs to finish and the first queue drain.
    void StartKit() {
        test::RunKitStartStages();
        Engine::StepFrames(3);
    }

    void Restart() {
        FreshProcess();
        StartKit();
    }

    void Frame() { Engine::Step(1.0f / 60.0f); }

    // The event text with its per-run identifiers replaced by their names.
    static std::string Masked(std::string text) {
        for (const char* key : {"event_id", "sid", "udid", "iid"}) {
            text =
                std::regex_replace(text, std::regex("\"" + std::string(key) + "\":\"[0-9a-f-]+\""),
                                   "\"" + std::string(key) + "\":\"<" + key + ">\"");
        }
        return text;
    }

    test::TempFolder folder;
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kStartMs);
    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
    VantrellSettings settings;
    std::uint64_t seed = 0;
};

}  // namespace sv::testing
