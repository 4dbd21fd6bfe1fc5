#pragma once

namespace sv {

// Grants shop packs and timed claims and buys with bucks. Until the meta-game is in, a fresh
// install's answer: nothing to do.
class ShopService {
public:
    virtual ~ShopService() = default;
};

}  // namespace sv
