#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kit/analytics/AnalyticsValue.h"
#include "platform/collections/InsertionOrderedMap.h"

namespace sv {

// Builds one kit event as compact JSON. Numbers are written here, never through the global
// locale or a JSON library: whole values carry no decimal point and "." is always the
// decimal point. Setting a key a second time replaces its value in the first position.
class EventJson {
public:
    static std::string Number(double value);
    // Through the float's shortest text, so 0.1f reads "0.1".
    static std::string Number(float value);
    // Exact: a double would round values past 2^53.
    static std::string Number(std::int64_t value);
    static std::string String(std::string_view text);
    // The JSON text of a value; nothing for null and for kinds the format cannot hold.
    static std::optional<std::string> Value(const AnalyticsValue& value);
    // The name used in the kit's invalid-type error.
    static std::string TypeName(const AnalyticsValue& value);

    void SetRaw(const std::string& key, std::string json);
    // False (and nothing set) when the value cannot be written.
    bool Set(const std::string& key, const AnalyticsValue& value);
    bool Contains(const std::string& key) const { return entries_.Contains(key); }
    std::string Text() const;

private:
    InsertionOrderedMap<std::string, std::string> entries_;
};

}  // namespace sv
