#pragma once

#include <functional>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/services/frontends/AdPlacementKeys.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The one rule for an interstitial the game asks for by itself (the lobby's, the level's
// quick breaks): no-ads not owned, no ad on screen, the interval passed, an ad ready, the
// store ready and the player past the first level.
class AdService : public Injectable {
public:
    using CloseCallback = std::function<void()>;

    Inject<IIAPModel> iapModel{this};
    Inject<IPlayerModel> playerModel{this};

    virtual ~AdService() = default;

    virtual bool ShouldShowInter() const;
    // Shows an interstitial only when the rules allow it; otherwise `onClose` is never called.
    virtual void TryShowInterstitial(const std::string& placement, CloseCallback onClose = {});
};

}  // namespace sv
