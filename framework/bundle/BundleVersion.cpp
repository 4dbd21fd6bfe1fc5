/*
 * Splits dotted text into parts and orders versions part by part. Parse keeps the parts as text,
 * and operator<=> pads the shorter version with "0" and stops at the first difference. No part is
 * converted to an integer, so long numbers cannot overflow.
 */
#include "framework/bundle/BundleVersion.h"

#include <algorithm>
#include <cctype>

namespace sv {

namespace {

// An empty part, as in the middle of "1..2", is not a number.
bool IsNumber(std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Numbers without their leading zeros, so "01" and "1" are the same part.
std::string_view Digits(std::string_view part) {
    const auto first = part.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : part.substr(first);
}

std::strong_ordering ComparePart(std::string_view a, std::string_view b) {
    if (IsNumber(a) && IsNumber(b)) {
        const auto da = Digits(a), db = Digits(b);
        // Without leading zeros, more digits means a larger number: "10" beats "9" by length, and
        // equal lengths compare as text.
        if (da.size() != db.size()) {
            return da.size() <=> db.size();
        }
        return da.compare(db) <=> 0;
    }
    // A number ranks above text, so "1.0" is after "1.0.beta", whose last part meets a padded "0".
    if (IsNumber(a) != IsNumber(b)) {
        return IsNumber(a) ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    return a.compare(b) <=> 0;
}

}  // namespace

BundleVersion BundleVersion::Parse(std::string_view text) {
    BundleVersion version;
    while (!text.empty()) {
        const auto dot = text.find('.');
        version.parts_.emplace_back(text.substr(0, dot));
        if (dot == std::string_view::npos) {
            break;
        }
        // A trailing dot leaves nothing to read, so "1." gives one part.
        text.remove_prefix(dot + 1);
    }
    return version;
}

std::string BundleVersion::ToString() const {
    std::string text;
    for (const auto& part : parts_) {
        text += (text.empty() ? "" : ".") + part;
    }
    return text;
}

std::strong_ordering operator<=>(const BundleVersion& a, const BundleVersion& b) {
    const std::size_t count = std::max(a.parts_.size(), b.parts_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view pa = i < a.parts_.size() ? std::string_view(a.parts_[i]) : "0";
        const std::string_view pb = i < b.parts_.size() ? std::string_view(b.parts_[i]) : "0";
        if (const auto order = ComparePart(pa, pb); order != 0) {
            return order;
        }
    }
    return std::strong_ordering::equal;
}

}  // namespace sv
