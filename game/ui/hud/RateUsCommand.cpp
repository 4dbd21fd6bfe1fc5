/*
 * Handles one rating: with 2 stars only the analytics event goes out, with 3 the store page is
 * opened before it.
 */
#include "game/ui/hud/RateUsCommand.h"

#include "game/data/utils/GameLinks.h"
#include "game/services/frontends/ServicesKit.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void RateUsCommand::Execute() {
    if (*star >= kStoreFromStars) {
        Sdk::device().OpenURL(GameLinks::Get().storePage);
    }
    ServicesKit::LogEvent("rate", AnalyticsParams{{"rate_amount", *star}});
}

}  // namespace sv
