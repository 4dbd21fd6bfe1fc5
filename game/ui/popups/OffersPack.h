#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/services/frontends/AdManager.h"

namespace sv {

// A pack offer's arrival: with the store not ready it closes at once; otherwise the banner
// steps aside and the pack gets the store's record of its product (none for an unknown id).
inline std::optional<StoreProduct> ArriveWithPack(IIAPModel& iapModel, const std::string& productId,
                                                  const std::function<void()>& close) {
    if (!iapModel.IsInitialized()) {
        close();
        return std::nullopt;
    }
    AdManager::HideBanner(0.0f);
    return iapModel.FindProductData(productId);
}

}  // namespace sv
