#pragma once

#include <string>
#include <string_view>

#include "platform/store/JsonCodec.h"

namespace sv {

// Records to JSON text and back. Every failure to read is a StoreError whose message starts
// with the source it came from (a file path or a save key) and the field path.
class Serializer {
public:
    template <class T>
    static Json ToJson(const T& value) {
        return WriteJson(value);
    }

    // Compact text unless an indent is given (design files written by tools).
    template <class T>
    static std::string ToText(const T& value, int indent = -1) {
        return WriteJson(value).dump(indent);
    }

    template <class T>
    static void FromJson(const Json& json, T& value, std::string_view source) {
        try {
            JsonPath path;
            ReadJson(json, value, path);
        } catch (const StoreError& e) {
            throw StoreError(std::string(source) + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw StoreError(std::string(source) + ": " + e.what());
        }
    }

    template <class T>
    static T FromJson(const Json& json, std::string_view source) {
        T value{};
        FromJson(json, value, source);
        return value;
    }

    // Reads into an existing value; fields missing from the text keep what the value holds.
    template <class T>
    static void FromText(std::string_view text, T& value, std::string_view source) {
        FromJson(Parse(text, source), value, source);
    }

    template <class T>
    static T FromText(std::string_view text, std::string_view source) {
        T value{};
        FromText(text, value, source);
        return value;
    }

    // Parses JSON text; malformed text is a StoreError naming the source and the position.
    static Json Parse(std::string_view text, std::string_view source);
};

// A complete copy that shares nothing with the original: the same as saving and loading it,
// so run-time-only fields come back at their defaults and shared records of a registered
// kind come back as new objects of that kind.
template <class T>
T DeepCopy(const T& value) {
    return Serializer::FromJson<T>(Serializer::ToJson(value), "deep copy");
}

}  // namespace sv
