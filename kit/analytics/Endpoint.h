/*
 * Defines what an analytics destination must offer: start-up, event delivery, saving its log and a
 * timed update. LogEvent takes the parameters by mutable reference, so an implementation may
 * change them.
 */
#pragma once

#include <string>

#include "kit/analytics/AnalyticsValue.h"

namespace sv {

enum class EndpointType { Default = 0, Bigquery = 1, Snowflake = 2 };

// An analytics destination.
class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual EndpointType LoggerType() const = 0;
    virtual void Init() = 0;
    virtual void SaveEventLog() = 0;
    virtual void LogEvent(const std::string& eventName, AnalyticsParams& parameters) = 0;
    virtual void Update(float deltaSeconds) = 0;
};

}  // namespace sv
