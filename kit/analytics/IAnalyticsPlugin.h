#pragma once

#include <string>

namespace sv {

// The kit's Android analytics plugin: takes one event's JSON text at a time.
class IAnalyticsPlugin {
public:
    virtual ~IAnalyticsPlugin() = default;
    virtual void addSnowflakeEvent(const std::string& json) = 0;
    virtual void AddEvent(const std::string& json) = 0;
    virtual std::string getAdvertisingID() = 0;
};

}  // namespace sv
