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
        if (indent >= 0) {
            return WriteJson(value).dump(indent);
        }
        std::string text;
        WriteText(value, text);
        return text;
    }

    // Compact text into `out`, replacing what it held and keeping its capacity: a caller that
    // saves often reuses one buffer.
    template <class T>
    static void WriteText(const T& value, std::string& out) {
        JsonText text(out);
        WriteJsonText(value, text);
    }

    // Reads into an existing value, whole or not at all: on an error it keeps what it held.
    template <class T>
    static void FromJson(const Json& json, T& value, std::string_view source) {
        T read = value;
        ReadInto(json, read, source);
        value = std::move(read);
    }

    template <class T>
    static T FromJson(const Json& json, std::string_view source) {
        T value{};
        ReadInto(json, value, source);
        return value;
    }

    // Reads into an existing value; fields missing from the text keep what the value holds,
    // and text that cannot be read leaves the value as it was.
    template <class T>
    static void FromText(std::string_view text, T& value, std::string_view source) {
        FromJson(Parse(text, source), value, source);
    }

    template <class T>
    static T FromText(std::string_view text, std::string_view source) {
        return FromJson<T>(Parse(text, source), source);
    }

    // Parses JSON text; malformed text is a StoreError naming the source and the position.
    static Json Parse(std::string_view text, std::string_view source);

private:
    // Reads in place: an error part-way leaves the fields read so far.
    template <class T>
    static void ReadInto(const Json& json, T& value, std::string_view source) {
        try {
            JsonPath path;
            ReadJson(json, value, path);
        } catch (const StoreError& e) {
            throw StoreError(std::string(source) + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw StoreError(std::string(source) + ": " + e.what());
        }
    }
};

// A complete copy that shares nothing with the original: the same as saving and loading it,
// so run-time-only fields come back at their defaults and shared records of a registered
// kind come back as new objects of that kind.
template <class T>
T DeepCopy(const T& value) {
    return Serializer::FromJson<T>(Serializer::ToJson(value), "deep copy");
}

}  // namespace sv
