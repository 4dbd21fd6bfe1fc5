#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/LogLevel.h"
#include "kit/core/PlatformConfig.h"

namespace sv {

struct ABTestElement {
    std::string Name;
    float Percent = 0.0f;
    int GroupCount = 0;
};

struct ExperimentElement {
    std::string ExperimentID;
    float Percent = 0.0f;
};

// The kit's settings asset "Vantrell/VantrellSettings" (assets/Vantrell/VantrellSettings.json).
// Hosts of the kit's HTTP endpoints are settings too, empty by default, so nothing leaves the
// device unless the asset names a server.
class VantrellSettings {
public:
    static constexpr const char* kResourcePath = "Vantrell/VantrellSettings";

    int buildNumber = 1;
    std::string initNetwork;
    float PushInterval = 3.0f;
    LogLevel logLevel = LogLevel::WARNING;
    std::vector<ABTestElement> ABTestElements;
    std::vector<ExperimentElement> ExperimentElements;
    bool initNotification = true;
    std::string NotificationTitle = "We missed you!";
    std::string NotificationMessage = "Isn't it the perfect time for a little more?";
    PlatformConfig platform_Android;
    PlatformConfig platform_IOS;
    std::string analyticsHost;   // host of the event batch upload ("/event")
    std::string experimentHost;  // host of "/ml_features" and "/ml_revenue"

    // The config in use: always the Android one.
    const PlatformConfig& platform() const { return platform_Android; }

    // The loaded settings, or null (with "VantrellSettings:null") when the asset is missing
    // or unreadable; a later call tries again.
    static const VantrellSettings* ins();
    // Parses the asset's JSON text; nothing (and an error line) when it is not valid.
    static std::optional<VantrellSettings> Parse(const std::string& text);
    // Where assets are read from (tests point it at a folder of their own).
    static void SetAssetsRoot(std::string root);
    static std::string AssetsRoot();
    // Uses these settings instead of the asset (tests).
    static void Override(const VantrellSettings& settings);
    static void Reset();
};

}  // namespace sv
