#pragma once

#include <array>
#include <string_view>

namespace sv {

// Keys the kit fills itself; the level events drop them from the caller's parameters (and
// every key beginning with "ab_").
struct AnalyticsReservedFields {
    static constexpr std::array<std::string_view, 39> All = {
        "time",
        "type",
        "sid",
        "iid",
        "app_id",
        "os",
        "version",
        "api",
        "os_version",
        "screen_name",
        "udid",
        "event_id",
        "idfa",
        "button",
        "price",
        "receipt",
        "currency",
        "sku",
        "purchase_source",
        "ad_type",
        "ad_source",
        "ad_unit",
        "ad_network",
        "ad_revenue",
        "level_id",
        "progress_type",
        "progress_id",
        "replay",
        "retention_day",
        "level_duration",
        "installer",
        "device_model",
        "operating_system",
        "graphics_memory",
        "cpu_frequency",
        "battery_level",
        "ab_name",
        "ab_variant",
        "last_interaction",
    };
};

}  // namespace sv
