/*
 * Turns the text of an enum's member list into name/number entries, counting values as the
 * language does. The loop cuts one item at a time off the front of the text. Names are views into
 * that text, so it must outlive the entries.
 */
#include "platform/store/EnumTable.h"

#include <cctype>
#include <stdexcept>

namespace sv::detail {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::int64_t ParseNumber(std::string_view text) {
    const std::string literal(Trim(text));
    std::size_t used = 0;
    // Base 0 lets the prefix choose, as in C++: "0x10" gives 16, "010" gives 8. Empty or
    // out-of-range text throws here.
    const std::int64_t number = std::stoll(literal, &used, 0);
    // For "1 << 2" stoll stops after the "1"; without this check the entry would silently become
    // 1.
    if (used != literal.size()) {
        throw std::invalid_argument("enum value is not a plain number: " + literal);
    }
    return number;
}

}  // namespace

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumEntry> entries;
    std::int64_t next = 0;
    while (!Trim(declaration).empty()) {
        const std::size_t comma = declaration.find(',');
        const std::string_view item = declaration.substr(0, comma);
        declaration =
            comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        const std::size_t equals = item.find('=');
        const std::string_view name = Trim(item.substr(0, equals));
        if (name.empty()) {
            continue;  // a trailing comma
        }
        const std::int64_t number =
            equals == std::string_view::npos ? next : ParseNumber(item.substr(equals + 1));
        entries.push_back({name, number});
        // "A, B = 4, C" gives 0, 4 and 5.
        next = number + 1;
    }
    return entries;
}

}  // namespace sv::detail
