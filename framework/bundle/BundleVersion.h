#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

// A dotted version compared part by part: numeric parts as numbers ("1.10.0" is after
// "1.9.0" and differs from "11.0.0"), other parts as text. Missing parts count as 0.
class BundleVersion {
public:
    BundleVersion() = default;
    explicit BundleVersion(unsigned number) : parts_{std::to_string(number)} {}
    static BundleVersion Parse(std::string_view text);

    const std::vector<std::string>& parts() const { return parts_; }
    std::string ToString() const;

    friend std::strong_ordering operator<=>(const BundleVersion& a, const BundleVersion& b);
    friend bool operator==(const BundleVersion& a, const BundleVersion& b) {
        return (a <=> b) == 0;
    }

private:
    std::vector<std::string> parts_;
};

}  // namespace sv
