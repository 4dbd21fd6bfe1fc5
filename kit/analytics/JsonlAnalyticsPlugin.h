#pragma once

#include <mutex>
#include <string>

#include "kit/analytics/IAnalyticsPlugin.h"

namespace sv {

// The plugin on this machine: each event becomes one line of "analytics.jsonl" in the
// persistent data folder. Desktop devices have no advertising identifier.
class JsonlAnalyticsPlugin : public IAnalyticsPlugin {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void addSnowflakeEvent(const std::string& json) override { Append(json); }
    void AddEvent(const std::string& json) override { Append(json); }
    std::string getAdvertisingID() override { return {}; }

    static std::string FilePath();

private:
    void Append(const std::string& json);
    std::mutex mutex_;
};

}  // namespace sv
