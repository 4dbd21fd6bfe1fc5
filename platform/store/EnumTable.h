#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sv {

// Declares an enum together with its name/number table, once:
//   SV_ENUM(CurrencyType, std::int32_t, DOG_TAG_GREY, DOG_TAG_YELLOW, AMMO)
//   SV_ENUM(GameStatus, std::int32_t, None = 0, Blocked = 2, ON_IDLE = 4, ON_COMBAT = 8)
// Values count up from 0 in declaration order unless given a literal number. Use SV_ENUM at
// namespace scope and SV_NESTED_ENUM inside a class.
#define SV_ENUM(Name, Underlying, ...)                                           \
    enum class Name : Underlying { __VA_ARGS__ };                                \
    [[maybe_unused]] constexpr std::string_view SvEnumDeclaration(const Name*) { \
        return #__VA_ARGS__;                                                     \
    }

#define SV_NESTED_ENUM(Name, Underlying, ...)                                           \
    enum class Name : Underlying { __VA_ARGS__ };                                       \
    [[maybe_unused]] friend constexpr std::string_view SvEnumDeclaration(const Name*) { \
        return #__VA_ARGS__;                                                            \
    }

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(const E* e) {
    { SvEnumDeclaration(e) } -> std::convertible_to<std::string_view>;
};

struct EnumEntry {
    std::string_view name;
    std::int64_t number;
};

namespace detail {
// Splits a declaration text "A, B = 4, C" into entries; a throw here means a declaration
// this parser does not understand, which the enum table tests catch.
std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);
}  // namespace detail

// The name/number table of a declared enum.
template <DeclaredEnum E>
class Enum {
public:
    using Underlying = std::underlying_type_t<E>;

    static std::span<const EnumEntry> Entries() {
        static const std::vector<EnumEntry> entries =
            detail::ParseEnumDeclaration(SvEnumDeclaration(static_cast<const E*>(nullptr)));
        return entries;
    }
    static std::size_t Count() { return Entries().size(); }

    // The declared name, or empty for a number with no name.
    static std::string_view Name(E value) {
        const auto number = static_cast<std::int64_t>(static_cast<Underlying>(value));
        for (const EnumEntry& entry : Entries()) {
            if (entry.number == number) {
                return entry.name;
            }
        }
        return {};
    }
    // The name, or the number in decimal when it has none (how messages show enum values).
    static std::string ToString(E value) {
        const std::string_view name = Name(value);
        return name.empty()
                   ? std::to_string(static_cast<std::int64_t>(static_cast<Underlying>(value)))
                   : std::string(name);
    }
    // Exact, case-sensitive name lookup.
    static std::optional<E> Parse(std::string_view name) {
        for (const EnumEntry& entry : Entries()) {
            if (entry.name == name) {
                return static_cast<E>(static_cast<Underlying>(entry.number));
            }
        }
        return std::nullopt;
    }
    static bool IsDefined(E value) { return !Name(value).empty(); }
    static constexpr Underlying ToNumber(E value) { return static_cast<Underlying>(value); }
    static constexpr E FromNumber(std::int64_t number) {
        return static_cast<E>(static_cast<Underlying>(number));
    }
};

// Bit operations for the flag-set enums (GameStatus, AIFlags).
template <class E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E set, E flag) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(set) & static_cast<U>(flag)) == static_cast<U>(flag);
}

}  // namespace sv
