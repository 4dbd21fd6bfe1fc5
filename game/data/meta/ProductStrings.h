/*
 * Defines the store's product ids and chooses between paired ones by pricing group. The helpers
 * that take a group return a single id through Pick, while the IsAny checks go the other way and
 * accept either id of a pair without knowing the group. Catalogue lists both ids of five pairs, so
 * for those the list is the same in every group, and productStrings keeps one such list for
 * repeated use.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sv {

// The store's product ids, which are also the keys of the shop's packs and offers. Several
// come in two prices; the "pricing" A/B group picks one: group 0 the first, any other the
// second.
struct ProductStrings {
    static constexpr const char* NUKE = "nuke";
    static constexpr const char* PLANE = "plane";
    static constexpr const char* NO_ADS_A = "no_ads";
    static constexpr const char* NO_ADS_B = "no_ads_discounted";
    // Stands apart from the NO_ADS pair: IsAnyNoAdsAB answers false for it, as it does for the
    // basic and VIP offers below.
    static constexpr const char* NO_ADS_CHEAP = "noads_cheap_v1";
    static constexpr const char* STARTER_PACK_A = "starter_pack";
    static constexpr const char* STARTER_PACK_B = "starter_pack_discounted";
    static constexpr const char* NO_ADS_BASIC = "no_ads_basic_offer";
    static constexpr const char* NO_ADS_VIP = "no_ads_vip_offer";
    static constexpr const char* NO_ADS_PACK_A = "no_ads_pack";
    static constexpr const char* NO_ADS_PACK_B = "no_ads_pack_discounted";
    // The first coupon id does not depend on the pricing group; the second and third are the pair
    // that VIDEO_COUPONS_V3 chooses from.
    static constexpr const char* VIDEO_COUPONS_A = "video_coupons";
    static constexpr const char* VIDEO_COUPONS_B = "video_coupons_v2";
    static constexpr const char* VIDEO_COUPONS_C = "video_coupons_v3";
    static constexpr const char* VIDEO_TICKET_PACK1 = "videoticket1";
    static constexpr const char* VIDEO_TICKET_PACK2 = "videoticket2";
    static constexpr const char* VIDEO_TICKET_PACK3 = "videoticket3";
    static constexpr const char* VIDEO_TICKET_PACK4 = "videoticket4";
    static constexpr const char* VIDEO_TICKET_PACK5 = "videoticket5";
    static constexpr const char* VIDEO_TICKET_PACK6 = "videoticket6";
    static constexpr const char* STORAGE_BOOST_A = "storage_boost";
    static constexpr const char* STORAGE_BOOST_B = "storage_boost_discounted";
    static constexpr const char* EXTRA_TAG_A = "extra_tag";
    // Does not follow the "_discounted" pattern of its partner "extra_tag", so a second id cannot
    // be derived by adding a suffix to the first.
    static constexpr const char* EXTRA_TAG_B = "100tags_discounted";
    static constexpr const char* BUCKS_PACK1 = "small_bucks";
    static constexpr const char* BUCKS_PACK2 = "medium_bucks";
    static constexpr const char* BUCKS_PACK3 = "large_bucks";
    static constexpr const char* COMBINED_OFFER = "offer_combined";
    static constexpr const char* EQUIPMENT_STARTER_PACK = "equipment_starter_pack";

    static std::string NO_ADS(int pricingGroup) { return Pick(pricingGroup, NO_ADS_A, NO_ADS_B); }
    static std::string STARTER_PACK(int pricingGroup) {
        return Pick(pricingGroup, STARTER_PACK_A, STARTER_PACK_B);
    }
    static std::string EXTRA_TAG(int pricingGroup) {
        return Pick(pricingGroup, EXTRA_TAG_A, EXTRA_TAG_B);
    }
    static std::string STORAGE_BOOST(int pricingGroup) {
        return Pick(pricingGroup, STORAGE_BOOST_A, STORAGE_BOOST_B);
    }
    static std::string NO_ADS_PACK(int pricingGroup) {
        return Pick(pricingGroup, NO_ADS_PACK_A, NO_ADS_PACK_B);
    }
    // Group 0 gives "video_coupons_v2" and any other group "video_coupons_v3"; the plain
    // "video_coupons" comes only from VIDEO_COUPONS.
    static std::string VIDEO_COUPONS_V3(int pricingGroup) {
        return Pick(pricingGroup, VIDEO_COUPONS_B, VIDEO_COUPONS_C);
    }
    static std::string VIDEO_COUPONS() { return VIDEO_COUPONS_A; }

    // Whether an id is either price of its family.
    static bool IsAnyNoAdsAB(std::string_view id) { return id == NO_ADS_A || id == NO_ADS_B; }
    // Compares whole strings: "starter_pack" and "starter_pack_discounted" match,
    // "equipment_starter_pack" does not.
    static bool IsAnyStarterPackAB(std::string_view id) {
        return id == STARTER_PACK_A || id == STARTER_PACK_B;
    }
    static bool IsAnyExtraTagAB(std::string_view id) {
        return id == EXTRA_TAG_A || id == EXTRA_TAG_B;
    }
    static bool IsAnyStorageBoostAB(std::string_view id) {
        return id == STORAGE_BOOST_A || id == STORAGE_BOOST_B;
    }
    // A separate family from NO_ADS: "no_ads_pack" matches here but not in IsAnyNoAdsAB, although
    // it begins with "no_ads".
    static bool IsAnyNoAdsPackAB(std::string_view id) {
        return id == NO_ADS_PACK_A || id == NO_ADS_PACK_B;
    }
    static bool IsAnyVideoCouponsAB(std::string_view id) {
        return id == VIDEO_COUPONS_A || id == VIDEO_COUPONS_B;
    }

    // The 28 ids the purchase model asks the store for, in order.
    static std::vector<std::string> Catalogue(int pricingGroup);
    // The catalogue of this run: taken once, at its first use, with the kit's "pricing"
    // group of that moment; a fresh engine takes it again.
    static const std::vector<std::string>& productStrings();

private:
    // For STARTER_PACK, group 0 gives "starter_pack", while 1, 2 and -1 all give
    // "starter_pack_discounted", so an unexpected group still yields a valid id. The result is a
    // string of its own, built from the literal on each call.
    static std::string Pick(int pricingGroup, const char* first, const char* second) {
        return pricingGroup == 0 ? first : second;
    }
};

// Only the fourteenth entry, the one from VIDEO_COUPONS_V3, depends on the group; the length and
// the other positions stay the same. The definition is inline because it stands in a header, where
// several including sources would otherwise each define it and fail to link.
inline std::vector<std::string> ProductStrings::Catalogue(int pricingGroup) {
    return {NO_ADS_A,
            NO_ADS_B,
            STARTER_PACK_A,
            STARTER_PACK_B,
            EXTRA_TAG_A,
            EXTRA_TAG_B,
            NUKE,
            PLANE,
            NO_ADS_PACK_A,
            NO_ADS_PACK_B,
            VIDEO_COUPONS_A,
            STORAGE_BOOST_A,
            STORAGE_BOOST_B,
            VIDEO_COUPONS_V3(pricingGroup),
            VIDEO_TICKET_PACK1,
            VIDEO_TICKET_PACK2,
            VIDEO_TICKET_PACK3,
            VIDEO_TICKET_PACK4,
            VIDEO_TICKET_PACK5,
            VIDEO_TICKET_PACK6,
            BUCKS_PACK1,
            BUCKS_PACK2,
            BUCKS_PACK3,
            COMBINED_OFFER,
            NO_ADS_BASIC,
            NO_ADS_VIP,
            NO_ADS_CHEAP,
            EQUIPMENT_STARTER_PACK};
}

}  // namespace sv
