#pragma once

#include <string>

namespace sv {

// The struck-out "was" price of an offer, as the pack screens show it.
struct OffersPricing {
    // The starter pack's and the no-ads pack's divisors in the priced group.
    static constexpr float kStarterPackDivisor = 0.39999998f;
    static constexpr float kNoAdsPackDivisor = 0.43f;

    // In the priced group (any group but 0, -1 included) the price divided by `divisor` in single
    // precision, read back to 7 significant digits; in group 0 the price doubled exactly. Always
    // two decimals, rounded half away from zero, with `separator` between the units and cents.
    static std::string StruckOut(double price, float divisor, int pricingGroup, char separator);
};

}  // namespace sv
