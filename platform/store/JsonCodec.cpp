/*
 * Supplies the non-template parts of the JSON conversion: error messages, readable type names and
 * floating-point values. Read failures leave as a StoreError that starts with the path of the bad
 * value, and ISaveStore::Load catches that type to fall back to its default.
 */
#include "platform/store/JsonCodec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace sv::detail {

namespace {
std::string_view JsonTypeName(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        // The JSON library keeps parsed non-negative whole numbers as unsigned and negative ones
        // as signed; a reader of the message needs no such distinction.
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unusable value";
    }
}
}  // namespace

void ThrowReadError(const JsonPath& path, std::string_view message) {
    throw StoreError(path.ToString() + ": " + std::string(message));
}

void ThrowTypeError(const JsonPath& path, std::string_view expected, const Json& found) {
    ThrowReadError(
        path, "expected " + std::string(expected) + ", found " + std::string(JsonTypeName(found)));
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails. The text is copied before the free below,
    // because __cxa_demangle returns a malloc'd buffer that the caller owns; freeing null is
    // harmless.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

Json WriteFloatingPoint(double value) {
    // JSON has no non-finite numbers; nlohmann would write null and lose the value.
    if (std::isnan(value)) {
        // ReadFloatingPoint matches these three spellings exactly, so change both together or
        // saved values stop loading.
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

double ReadFloatingPoint(const Json& json, const JsonPath& path) {
    // Whole numbers are accepted too, so a stored 3 reads as 3.0.
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    // Reached by other kinds and by any other text, even "1.5": numbers in quotes are not
    // converted.
    ThrowTypeError(path, "a number", json);
}

}  // namespace sv::detail
