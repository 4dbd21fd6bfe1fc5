#include "game/ui/popups/OffersPricing.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>

namespace sv {
namespace {

// A decimal number as digits and a power of ten: mantissa × 10^exponent.
struct Decimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

// Reads the text of a finite number ("4.99", "1.250000e+01") digit by digit, so nothing is lost
// to binary fractions.
Decimal ParseDecimal(const std::string& text) {
    Decimal value;
    bool negative = false;
    bool fraction = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i++] == '-';
    }
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        value.mantissa = value.mantissa * 10 + (text[i] - '0');
        if (fraction) {
            --value.exponent;
        }
    }
    if (i < text.size()) {
        value.exponent += std::atoi(text.c_str() + i + 1);
    }
    if (negative) {
        value.mantissa = -value.mantissa;
    }
    return value;
}

// The shortest text that reads back as `value`: a store price of 4.99 is the decimal 4.99.
Decimal ExactDecimal(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return ParseDecimal(std::string(buffer, end));
}

// What a single-precision result reads as with 7 significant digits.
Decimal SevenDigits(float value) {
    return ParseDecimal(fmt::format("{:.6e}", static_cast<double>(value)));
}

std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

std::int64_t ToCents(Decimal value) {
    const int shift = value.exponent + 2;
    if (shift >= 0) {
        return value.mantissa * Pow10(shift);
    }
    const std::int64_t divisor = Pow10(-shift);
    const std::int64_t whole = value.mantissa / divisor;
    const std::int64_t rest = value.mantissa % divisor;
    if (2 * std::llabs(rest) >= divisor) {
        return whole + (value.mantissa < 0 ? -1 : 1);
    }
    return whole;
}

std::string Format(std::int64_t cents, char separator) {
    const char* sign = cents < 0 ? "-" : "";
    const std::int64_t magnitude = std::llabs(cents);
    return fmt::format("{}{}{}{:02}", sign, magnitude / 100, separator, magnitude % 100);
}

}  // namespace

std::string OffersPricing::StruckOut(double price, float divisor, int pricingGroup,
                                     char separator) {
    if (pricingGroup != 0) {
        return Format(ToCents(SevenDigits(static_cast<float>(price) / divisor)), separator);
    }
    Decimal doubled = ExactDecimal(price);
    doubled.mantissa *= 2;
    return Format(ToCents(doubled), separator);
}

}  // namespace sv
