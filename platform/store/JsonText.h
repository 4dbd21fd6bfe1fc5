#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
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
    // Replaces what `out` holds, reusing all of its capacity: the buffer is written past the
    // text's end (small pieces go in without a length check each) and trimmed at the end.
    explicit JsonText(std::string& out) : out_(out) { out_.resize(out_.capacity()); }
    ~JsonText() { out_.resize(used_); }
    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;

    void Null() { Append("null"); }
    void Bool(bool value) { Append(value ? std::string_view("true") : std::string_view("false")); }

    template <class T>
    requires std::is_integral_v<T>
    void Integer(T value) {
        char* at = Reserve(24);  // the longest 64-bit number has 20 digits and a sign
        used_ = static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - out_.data());
    }

    // Finite numbers in the shortest form that reads back exactly; the others as their texts.
    void Float(double value);
    // Quoted and escaped as the JSON library escapes it (invalid UTF-8 throws as it does).
    void String(std::string_view text);
    // A value kept as Json, and any value whose kind has no text writer of its own.
    void Raw(const Json& json) { Append(json.dump()); }

    void Put(char c) { *Reserve(1) = c, ++used_; }
    // The comma before every element but the first.
    void Separate(bool& first) {
        if (!first) {
            Put(',');
        }
        first = false;
    }
    void Key(std::string_view key) {
        String(key);
        Put(':');
    }

private:
    // Room for n more bytes at the end of the text, growing the buffer by doubling.
    char* Reserve(std::size_t n) {
        if (used_ + n > out_.size()) {
            out_.resize(std::max(2 * out_.size(), used_ + n + 256));
        }
        return out_.data() + used_;
    }
    void Append(std::string_view piece) {
        std::memcpy(Reserve(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }

    std::string& out_;
    std::size_t used_ = 0;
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
