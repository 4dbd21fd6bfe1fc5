#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/meta/ShopPanelData.h"
#include "platform/store/EnumTable.h"

namespace sv {

// How the mini-shop ended: still open (or never answered), closed with no purchase, or closed
// after a purchase.
SV_ENUM(MiniShopState, std::int32_t, None, Closed, Purchased)

// The mini-shop's screen parameter, shared with its opener: the pop-up writes the outcome into
// it and the opener waits until it is no longer None.
class MiniShopStatus {
public:
    MiniShopStatus(std::string key, bool closeAfterPurchase)
        : ShopKey(std::move(key)), CloseAfterPurchase(closeAfterPurchase) {}

    std::string ShopKey;
    MiniShopState State = MiniShopState::None;
    bool CloseAfterPurchase = false;
};

// What the pop-up shows, as the shop service builds it from the key.
using MiniShopWindowData = MiniShopPanelData;

}  // namespace sv
