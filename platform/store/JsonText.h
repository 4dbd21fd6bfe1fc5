#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/store/KindRegistry.h"

namespace sv {

// Appends compact JSON text to one caller-owned buffer, byte for byte what dumping the
// value's Json gives, without building that Json: a save point is written field by field
// into a buffer that keeps its capacity from one save to the next.
class JsonText {
public:
    explicit JsonText(std::string& out) : out_(out) {}

    void Null() { out_ += "null"; }
    void Bool(bool value) { out_ += value ? "true" : "false"; }

    template <class T>
    requires std::is_integral_v<T>
    void Integer(T value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, static_cast<std::size_t>(end - digits));
    }

    // Finite numbers in the shortest form that reads back exactly; the others as their texts.
    void Float(double value);
    // Quoted and escaped as the JSON library escapes it (invalid UTF-8 throws as it does).
    void String(std::string_view text);
    // A value kept as Json, and any value whose kind has no text writer of its own.
    void Raw(const Json& json);

    void Put(char c) { out_ += c; }
    // The comma before every element but the first.
    void Separate(bool& first) {
        if (!first) {
            out_ += ',';
        }
        first = false;
    }
    void Key(std::string_view key) {
        String(key);
        out_ += ':';
    }

private:
    std::string& out_;
};

// The members of one JSON object in the making, written as they come.
class JsonTextFields {
public:
    explicit JsonTextFields(JsonText& text) : text_(text) {}

    JsonText& Next(std::string_view key) {
        text_.Separate(first_);
        text_.Key(key);
        return text_;
    }

private:
    JsonText& text_;
    bool first_ = true;
};

}  // namespace sv
