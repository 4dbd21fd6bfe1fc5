#pragma once

namespace sv {

// The mini-shop pop-ups the game opens by key.
struct MiniShopKeys {
    static constexpr const char* TIRED_OF_ADS = "tired_of_ads";
    static constexpr const char* REMOVE_ADS_OFFERS = "remove_ads_offers";
};

}  // namespace sv
