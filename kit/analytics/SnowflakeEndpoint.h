/*
 * Gives the standard endpoint its type, API version and log file name, and routes each event's
 * JSON to the plugin's addSnowflakeEvent instead of AddEvent.
 */
#pragma once

#include "kit/analytics/EndpointStandard.h"

namespace sv {

// The one registered endpoint.
class SnowflakeEndpoint : public EndpointStandard {
public:
    using EndpointStandard::EndpointStandard;

    EndpointType LoggerType() const override { return EndpointType::Snowflake; }
    int API_VERSION() const override { return 11; }
    std::string EVENT_LOG_FILE() const override { return "vt_sf_el"; }
    void LogAndroidEvent(const std::string& json) override { plugin_->addSnowflakeEvent(json); }
};

}  // namespace sv
