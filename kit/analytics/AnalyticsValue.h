#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/collections/InsertionOrderedMap.h"

namespace sv {

// One parameter value of a kit analytics event: numbers, texts, enum names, booleans and
// JSON nodes are written; null and other kinds (a list, say) are left out with an error.
class AnalyticsValue {
public:
    struct EnumName {
        std::string name;
        bool operator==(const EnumName&) const = default;
    };
    struct Unsupported {
        std::string typeName;
        bool operator==(const Unsupported&) const = default;
    };
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, EnumName, nlohmann::ordered_json, Unsupported>;

    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(bool value) : storage_(value) {}
    AnalyticsValue(int value) : storage_(static_cast<std::int32_t>(value)) {}
    AnalyticsValue(long value) : storage_(static_cast<std::int64_t>(value)) {}
    AnalyticsValue(long long value) : storage_(static_cast<std::int64_t>(value)) {}
    AnalyticsValue(float value) : storage_(value) {}
    AnalyticsValue(double value) : storage_(value) {}
    AnalyticsValue(const char* value) : storage_(std::string(value)) {}
    AnalyticsValue(std::string value) : storage_(std::move(value)) {}
    AnalyticsValue(std::string_view value) : storage_(std::string(value)) {}
    AnalyticsValue(nlohmann::ordered_json node) : storage_(std::move(node)) {}
    AnalyticsValue(EnumName value) : storage_(std::move(value)) {}
    AnalyticsValue(Unsupported value) : storage_(std::move(value)) {}

    static AnalyticsValue Enum(std::string name) { return EnumName{std::move(name)}; }
    // A list of values: the event format has no place for it.
    static AnalyticsValue List() { return Unsupported{"List"}; }

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    const Storage& storage() const { return storage_; }

    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }

    bool operator==(const AnalyticsValue& other) const = default;

private:
    Storage storage_;
};

// An event's parameters, in the order the caller added them.
using AnalyticsParams = InsertionOrderedMap<std::string, AnalyticsValue>;

}  // namespace sv
