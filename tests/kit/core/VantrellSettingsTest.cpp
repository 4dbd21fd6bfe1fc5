/*
 * Checks how VantrellSettings finds, parses and caches its JSON asset. Most tests write a file
 * into a temporary assets folder and then ask for the shared instance, which loads on first use.
 * Errors are observed through a log capture, and loading also sets the level of KitLog. The last
 * two tests read the shipped asset and parse an empty object directly.
 */
#include "kit/core/VantrellSettings.h"

#include <gtest/gtest.h>

#include "kit/core/KitLog.h"
#include "platform/engine/Debug.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

class VantrellSettingsTest : public ::testing::Test {
protected:
    // The assets root is set after Reset, because Reset returns it to the real assets folder. In
    // the other order the tests would read the shipped asset.
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        VantrellSettings::Reset();
        KitLog::Reset();
        VantrellSettings::SetAssetsRoot(folder.str());
    }
    void TearDown() override {
        VantrellSettings::Reset();
        KitLog::Reset();
    }
    // A new fixture object is built for each test, so files never carry over. The folder outlives
    // TearDown, which makes the settings forget it before it goes.
    test::TempFolder folder;
};

TEST_F(VantrellSettingsTest, MissingAssetIsReportedAndRetriedOnTheNextUse) {
    LogCapture capture;
    // The failed load must not be remembered. The file is written only after this call, and the
    // next call to ins() has to pick it up without a Reset.
    EXPECT_EQ(VantrellSettings::ins(), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Error, "VantrellSettings:null"));

    folder.Write("Vantrell/VantrellSettings.json", R"({
        "buildNumber": 7, "LogLevel": "DEBUG", "PushInterval": 1.5,
        "ABTestElements": [{"Name": "pricing", "Percent": 0.5, "GroupCount": 2}],
        "ExperimentElements": [{"ExperimentID": "e1", "Percent": 1}],
        "platform_Android": {"MediationKey_Rewarded": "unit-r",
                             "WatchRewardedEvents": [{"count": 3}]},
        "experimentHost": "http://127.0.0.1:1"})");
    const VantrellSettings* settings = VantrellSettings::ins();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(VantrellSettings::ins(), settings);  // loaded once and kept
    EXPECT_EQ(settings->buildNumber, 7);
    EXPECT_FLOAT_EQ(settings->PushInterval, 1.5f);
    EXPECT_EQ(KitLog::level(), LogLevel::DEBUG);
    ASSERT_EQ(settings->ABTestElements.size(), 1u);
    EXPECT_EQ(settings->ABTestElements[0].GroupCount, 2);
    EXPECT_EQ(settings->ExperimentElements.at(0).ExperimentID, "e1");
    // Compares addresses: platform() has to hand out the Android block itself, not a copy. The
    // PlatformKey values checked next do not appear in the JSON, so they come from the settings
    // class.
    ASSERT_EQ(&settings->platform(), &settings->platform_Android);
    EXPECT_EQ(settings->platform().PlatformKey, "Android");
    EXPECT_EQ(settings->platform_IOS.PlatformKey, "IOS");
    EXPECT_EQ(settings->platform().MediationKey_Rewarded, "unit-r");
    EXPECT_EQ(settings->platform().WatchRewardedEvents.at(0).count, 3);
    EXPECT_EQ(settings->experimentHost, "http://127.0.0.1:1");
}

TEST_F(VantrellSettingsTest, BrokenAssetIsAClearErrorAndNoSettings) {
    // The JSON stops where the value should be. Two errors are expected, one for the unreadable
    // asset and the same null report that a missing file gives.
    folder.Write("Vantrell/VantrellSettings.json", "{\"buildNumber\": ");
    LogCapture capture;
    EXPECT_EQ(VantrellSettings::ins(), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Error, "VantrellSettings: unreadable asset"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "VantrellSettings:null"));
}

TEST_F(VantrellSettingsTest, ShippedAssetHasTheGamesTestsAndNoHosts) {
    // Drops the temporary root that SetUp chose.
    VantrellSettings::Reset();  // the real assets folder
    const VantrellSettings* settings = VantrellSettings::ins();
    ASSERT_NE(settings, nullptr);
    std::vector<std::string> names;
    for (const auto& element : settings->ABTestElements) {
        names.push_back(element.Name);
    }
    // The comparison covers order too, so adding, removing or reordering a test in the shipped
    // asset means updating this list.
    EXPECT_EQ(names, (std::vector<std::string>{"pricing", "starter_pack"}));
    EXPECT_TRUE(settings->experimentHost.empty());
    EXPECT_TRUE(settings->analyticsHost.empty());
    EXPECT_TRUE(settings->platform().MediationKey_Interstitial.empty());
}

TEST_F(VantrellSettingsTest, AnEmptyAssetHasTheNewAssetValues) {
    // The settings are held by value, so the checks do not depend on how long the parsed result
    // lives. With no keys in the JSON, the values below are pure defaults.
    const VantrellSettings settings = *VantrellSettings::Parse("{}");
    EXPECT_EQ(settings.NotificationTitle, "We missed you!");
    EXPECT_EQ(settings.logLevel, LogLevel::WARNING);
    EXPECT_FLOAT_EQ(settings.PushInterval, 3.0f);
    EXPECT_TRUE(settings.initNotification);
    EXPECT_EQ(settings.platform().PlatformKey, "Android");
}

}  // namespace
}  // namespace sv
