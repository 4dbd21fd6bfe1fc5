#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

// A text key with its hash computed once: the key of shop, purchase, ad and A/B lookups.
// Built from a null or empty text it has no value (hash 0). Its hash is always recomputed
// from the text when loaded; a stored hash is never trusted.
class StringHash {
public:
    std::int32_t Hashcode = 0;
    std::optional<std::string> Value;
    bool NoValue = true;

    StringHash() = default;
    StringHash(const char* text);  // NOLINT: converts from text like the game's key literals
    StringHash(std::string_view text);
    StringHash(const std::string& text) : StringHash(std::string_view(text)) {}
    StringHash(const std::optional<std::string>& text);

    static StringHash Empty() { return StringHash(); }

    // The game's text hash over UTF-16 code units: "abc" gives 1099313834.
    static std::int32_t ComputeHash(std::string_view utf8);
    static std::int32_t ComputeHash(std::u16string_view units);

    // Equal hashes and ordinally equal texts (two missing texts are equal).
    bool operator==(const StringHash& other) const {
        return Hashcode == other.Hashcode && Value == other.Value;
    }
    bool Equals(const StringHash& other) const { return *this == other; }
    std::int32_t GetHashCode() const { return Hashcode; }
    // The text, or empty when there is none.
    std::string ToString() const { return Value.value_or(std::string()); }

    template <class V>
    void Visit(V& v) {
        v("Hashcode", Hashcode);
        v("Value", Value);
        v("NoValue", NoValue);
    }
    void AfterLoad();

private:
    void Assign(std::string_view text);
};

}  // namespace sv

template <>
struct std::hash<sv::StringHash> {
    std::size_t operator()(const sv::StringHash& key) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key.Hashcode));
    }
};
