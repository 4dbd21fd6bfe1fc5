/*
 * Loads the kit's settings from a JSON asset, keeps one copy for the whole process and hands out a
 * pointer to it. ins() builds the file path from the assets root, reads the text and gives it to
 * Parse(), which fills a default-constructed VantrellSettings through the Read helpers. Override()
 * and Reset() replace or drop that same copy. The shared state has no lock, so calls must not
 * overlap on different threads.
 */
#include "kit/core/VantrellSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "kit/core/KitLog.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sv {
namespace {

using nlohmann::json;

// An empty assetsRoot selects the engine's own assets folder; a null loaded makes the next ins()
// read the asset.
struct SettingsState {
    std::optional<std::string> assetsRoot;
    std::unique_ptr<VantrellSettings> loaded;
};

// The static is built on first use, so it is ready even when another file's static initialiser
// calls in.
SettingsState& State() {
    static SettingsState state;
    return state;
}

// An absent or null key leaves `into` untouched, which is how the member initialisers serve as
// defaults. A value that cannot convert, such as a string for a number, makes get<T>() throw, and
// Parse() then rejects the whole asset.
template <class T>
void Read(const json& node, const char* key, T& into) {
    if (const auto it = node.find(key); it != node.end() && !it->is_null()) {
        into = it->get<T>();
    }
}

std::vector<EventTokenInfo> ReadTokens(const json& node, const char* key) {
    std::vector<EventTokenInfo> out;
    if (const auto it = node.find(key); it != node.end() && it->is_array()) {
        for (const json& item : *it) {
            // find() on an item that is not an object returns end(), so such an item still adds an
            // entry with default fields.
            EventTokenInfo info;
            Read(item, "count", info.count);
            Read(item, "token", info.token);
            Read(item, "token2", info.token2);
            out.push_back(std::move(info));
        }
    }
    return out;
}

RepeatedEventTokenInfo ReadRepeated(const json& node, const char* key) {
    RepeatedEventTokenInfo info;
    if (const auto it = node.find(key); it != node.end() && it->is_object()) {
        Read(*it, "token", info.token);
        Read(*it, "token2", info.token2);
    }
    return info;
}

PlatformConfig ReadPlatform(const json& root, const char* key) {
    PlatformConfig config;
    const auto it = root.find(key);
    // A platform that is absent or not an object yields a default config, not an error.
    if (it == root.end() || !it->is_object()) {
        return config;
    }
    const json& node = *it;
    Read(node, "MediationKey_Interstitial", config.MediationKey_Interstitial);
    Read(node, "MediationKey_Rewarded", config.MediationKey_Rewarded);
    Read(node, "MediationKey_Banner", config.MediationKey_Banner);
    config.ClickInterstitialEvents = ReadTokens(node, "ClickInterstitialEvents");
    config.WatchInterstitialEvents = ReadTokens(node, "WatchInterstitialEvents");
    config.ClickRewardedEvents = ReadTokens(node, "ClickRewardedEvents");
    config.WatchRewardedEvents = ReadTokens(node, "WatchRewardedEvents");
    config.RepeatedInterstitialEvent = ReadRepeated(node, "RepeatedInterstitialEvent");
    config.RepeatedRewardedEvent = ReadRepeated(node, "RepeatedRewardedEvent");
    config.LevelAchievedEvents = ReadTokens(node, "LevelAchievedEvents");
    config.RetentionEvents = ReadTokens(node, "RetentionEvents");
    return config;
}

LogLevel ReadLogLevel(const json& root) {
    const auto it = root.find("LogLevel");
    if (it == root.end()) {
        return LogLevel::WARNING;
    }
    // An integer is cast straight to the enum if it lies in 0 to 3: 2 is taken as it is, 7 becomes
    // WARNING.
    if (it->is_number_integer()) {
        const int value = it->get<int>();
        return value >= 0 && value <= 3 ? static_cast<LogLevel>(value) : LogLevel::WARNING;
    }
    // Throws for anything but a string, null included, and so fails the whole parse. Names match
    // by exact case: "ERROR" is recognised, "error" falls through to WARNING.
    const std::string name = it->get<std::string>();
    if (name == "DEBUG")
        return LogLevel::DEBUG;
    if (name == "ERROR")
        return LogLevel::ERROR;
    if (name == "FATAL")
        return LogLevel::FATAL;
    return LogLevel::WARNING;
}

std::string AssetFile() {
    return VantrellSettings::AssetsRoot() + "/" + VantrellSettings::kResourcePath + ".json";
}

}  // namespace

std::optional<VantrellSettings> VantrellSettings::Parse(const std::string& text) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) {
            // Caught below, so a wrong root type is logged and reported just like malformed JSON.
            throw std::runtime_error("not a JSON object");
        }
        VantrellSettings settings;
        Read(root, "buildNumber", settings.buildNumber);
        Read(root, "initNetwork", settings.initNetwork);
        Read(root, "PushInterval", settings.PushInterval);
        settings.logLevel = ReadLogLevel(root);
        if (const auto it = root.find("ABTestElements"); it != root.end() && it->is_array()) {
            for (const json& item : *it) {
                ABTestElement element;
                Read(item, "Name", element.Name);
                Read(item, "Percent", element.Percent);
                Read(item, "GroupCount", element.GroupCount);
                settings.ABTestElements.push_back(std::move(element));
            }
        }
        if (const auto it = root.find("ExperimentElements"); it != root.end() && it->is_array()) {
            for (const json& item : *it) {
                ExperimentElement element;
                Read(item, "ExperimentID", element.ExperimentID);
                Read(item, "Percent", element.Percent);
                settings.ExperimentElements.push_back(std::move(element));
            }
        }
        Read(root, "initNotification", settings.initNotification);
        Read(root, "NotificationTitle", settings.NotificationTitle);
        Read(root, "NotificationMessage", settings.NotificationMessage);
        settings.platform_Android = ReadPlatform(root, "platform_Android");
        settings.platform_IOS = ReadPlatform(root, "platform_IOS");
        Read(root, "analyticsHost", settings.analyticsHost);
        Read(root, "experimentHost", settings.experimentHost);
        // Set after ReadPlatform(), whose result replaces the whole config. The keys come from
        // code; the asset cannot change them.
        settings.platform_Android.PlatformKey = "Android";
        settings.platform_IOS.PlatformKey = "IOS";
        return settings;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("VantrellSettings: unreadable asset: ") + e.what());
        return std::nullopt;
    }
}

// The pointer stays good until Override() or Reset() destroys the object behind it, so callers
// should not keep it across those calls.
const VantrellSettings* VantrellSettings::ins() {
    SettingsState& state = State();
    if (state.loaded) {
        return state.loaded.get();
    }
    std::ifstream file(AssetFile(), std::ios::binary);
    std::optional<VantrellSettings> parsed;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        parsed = Parse(text.str());
    }
    // A missing file logs only this line; an unreadable one has already logged its reason in
    // Parse().
    if (!parsed) {
        Debug::LogError("VantrellSettings:null");
        return nullptr;
    }
    state.loaded = std::make_unique<VantrellSettings>(*parsed);
    // Applied only on the load itself; later calls return the cached copy above and leave the
    // level alone.
    KitLog::SetLevel(state.loaded->logLevel);
    return state.loaded.get();
}

// Does not drop settings already loaded: call it before the first successful ins(), or after
// Reset(), for the new folder to matter.
void VantrellSettings::SetAssetsRoot(std::string root) {
    State().assetsRoot = std::move(root);
}

std::string VantrellSettings::AssetsRoot() {
    if (State().assetsRoot) {
        return *State().assetsRoot;
    }
    // The game's own assets folder, wherever the game was built or installed.
    return Resources::assetsRoot().string();
}

void VantrellSettings::Override(const VantrellSettings& settings) {
    State().loaded = std::make_unique<VantrellSettings>(settings);
    // Settings built by hand may carry other keys, so they are set here as Parse() sets them.
    State().loaded->platform_Android.PlatformKey = "Android";
    State().loaded->platform_IOS.PlatformKey = "IOS";
    KitLog::SetLevel(settings.logLevel);
}

// Clears the root and the cached copy, but KitLog keeps the level it was last given.
void VantrellSettings::Reset() {
    State().assetsRoot.reset();
    State().loaded.reset();
}

}  // namespace sv
