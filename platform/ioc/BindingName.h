#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/ioc/TypeName.h"

namespace sv {

// The optional name of a binding: a text, or a value of an enumeration such as ContextKeys.
// Enum names carry their type, so equal numbers of two enumerations stay apart.
class BindingName {
public:
    BindingName() = default;
    BindingName(const char* text) : text_(text) {}
    BindingName(std::string_view text) : text_(text) {}
    BindingName(std::string text) : text_(std::move(text)) {}
    template <class E>
    requires std::is_enum_v<E> BindingName(E value)
        : text_(TypeName<E>() + "." +
                std::to_string(
                    static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)))) {}

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    bool operator==(const BindingName&) const = default;

private:
    std::string text_;
};

}  // namespace sv
