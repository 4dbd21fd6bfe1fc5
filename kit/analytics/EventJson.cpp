/*
 * Encodes analytics values as JSON text and joins them into one flat object. Set passes a value
 * through Value, which picks the Number or String form for its kind, and stores the finished
 * fragment under its key. Text then only escapes the keys and strings the fragments together.
 * Because fragments are encoded on entry, a value that cannot be written is turned away before it
 * touches the object.
 */
#include "kit/analytics/EventJson.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sv {
namespace {

// 2^63, the first double above the int64 range. The strict comparison in Number keeps it out, so
// the cast to int64 is always defined.
constexpr double kTwoTo63 = 9223372036854775808.0;

// std::to_chars ignores the locale and gives the shortest text that reads back to the same value.
// 64 characters are ample for the integers and floating-point values passed here.
template <class T>
std::string ShortestText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string EventJson::Number(double value) {
    // JSON has no NaN or infinity; a text that does not parse back counts as 0.
    if (!std::isfinite(value)) {
        return "0";
    }
    // Whole values take the integer path: 3.0 gives "3" and -0.0 gives "0", while 2.5 falls
    // through and stays "2.5".
    if (value == std::trunc(value) && std::fabs(value) < kTwoTo63) {
        return ShortestText(static_cast<std::int64_t>(value));
    }
    return ShortestText(value);
}

// Widening 0.1f directly would expose its binary error, as 0.10000000149011612. Parsing its
// shortest text as a double gives 0.1 instead, and the double overload then applies the
// whole-number rule.
std::string EventJson::Number(float value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    const std::string text = ShortestText(value);
    double parsed = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return Number(parsed);
}

std::string EventJson::Number(std::int64_t value) {
    return ShortestText(value);
}

// Returns the text with its quotes and escapes. The arguments -1 and false mean no line breaks and
// non-ASCII characters left as UTF-8.
std::string EventJson::String(std::string_view text) {
    // Broken UTF-8 is replaced rather than thrown: one bad text must not lose the event.
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An empty optional means "leave the key out", which differs from an empty text, written as a pair
// of quotes. A kind added to Storage needs a case here and in TypeName.
std::optional<std::string> EventJson::Value(const AnalyticsValue& value) {
    struct Visitor {
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        std::optional<std::string> operator()(bool v) const { return v ? "true" : "false"; }
        std::optional<std::string> operator()(std::int32_t v) const {
            return Number(static_cast<std::int64_t>(v));
        }
        std::optional<std::string> operator()(std::int64_t v) const { return Number(v); }
        std::optional<std::string> operator()(float v) const { return Number(v); }
        std::optional<std::string> operator()(double v) const { return Number(v); }
        std::optional<std::string> operator()(const std::string& v) const { return String(v); }
        std::optional<std::string> operator()(const AnalyticsValue::EnumName& v) const {
            return String(v.name);
        }
        // A node holding JSON null is written as null, unlike an AnalyticsValue that is itself
        // null, which is left out.
        std::optional<std::string> operator()(const nlohmann::ordered_json& v) const {
            return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        std::optional<std::string> operator()(const AnalyticsValue::Unsupported&) const {
            return std::nullopt;
        }
    };
    return std::visit(Visitor{}, value.storage());
}

std::string EventJson::TypeName(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "Boolean"; }
        std::string operator()(std::int32_t) const { return "Int32"; }
        std::string operator()(std::int64_t) const { return "Int64"; }
        std::string operator()(float) const { return "Single"; }
        std::string operator()(double) const { return "Double"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const AnalyticsValue::EnumName&) const { return "Enum"; }
        std::string operator()(const nlohmann::ordered_json&) const { return "JToken"; }
        std::string operator()(const AnalyticsValue::Unsupported& v) const { return v.typeName; }
    };
    return std::visit(Visitor{}, value.storage());
}

// The text must already be valid JSON: Text copies it unchecked, so one bad fragment would spoil
// the whole object.
void EventJson::SetRaw(const std::string& key, std::string json) {
    entries_.Set(key, std::move(json));
}

// A refused value leaves an earlier one under the same key in place: after "level" is set to 3,
// setting it to null returns false and 3 remains.
bool EventJson::Set(const std::string& key, const AnalyticsValue& value) {
    std::optional<std::string> json = Value(value);
    if (!json) {
        return false;
    }
    SetRaw(key, std::move(*json));
    return true;
}

// With no entries the result is "{}"; with "api" 9 and "type" "x" it is {"api":9,"type":"x"}.
std::string EventJson::Text() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, json] : entries_) {
        if (!first) {
            out.push_back(',');
        }
        first = false;
        out += String(key);
        out.push_back(':');
        out += json;
    }
    out.push_back('}');
    return out;
}

}  // namespace sv
