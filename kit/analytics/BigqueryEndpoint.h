#pragma once

#include "kit/analytics/EndpointStandard.h"

namespace sv {

// A second endpoint kept for older servers; it is not registered.
class BigqueryEndpoint : public EndpointStandard {
public:
    using EndpointStandard::EndpointStandard;

    EndpointType LoggerType() const override { return EndpointType::Bigquery; }
    int API_VERSION() const override { return 9; }
    std::string EVENT_LOG_FILE() const override { return "vt_an_el"; }
    void LogAndroidEvent(const std::string& json) override { plugin_->AddEvent(json); }
};

}  // namespace sv
