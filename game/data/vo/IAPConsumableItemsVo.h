/*
 * Groups the consumable counts in one plain record that is compared and visited as a whole. No
 * counter is bounded here, so code that changes one has to keep it in range.
 */
#pragma once

#include <cstdint>

namespace sv {

// The consumable counters of the purchase model; all 0 in a new record.
struct IAPConsumableItemsVo {
    std::int32_t freeNukeCount = 0;
    std::int32_t freePlaneCount = 0;
    std::int32_t videoCouponCount = 0;
    std::int64_t bucks = 0;
    std::int32_t supplyDrop = 0;
    std::int32_t magnet = 0;
    std::int32_t airSupport = 0;
    std::int32_t extraGoldTokens = 0;
    std::int32_t extraSilverTokens = 0;

    // Covers a newly added field automatically, whereas Visit must be extended by hand.
    bool operator==(const IAPConsumableItemsVo&) const = default;

    template <class V>
    void Visit(V& v) {
        v("freeNukeCount", freeNukeCount);
        v("freePlaneCount", freePlaneCount);
        v("videoCouponCount", videoCouponCount);
        v("bucks", bucks);
        v("supplyDrop", supplyDrop);
        v("magnet", magnet);
        v("airSupport", airSupport);
        v("extraGoldTokens", extraGoldTokens);
        v("extraSilverTokens", extraSilverTokens);
    }
};

}  // namespace sv
