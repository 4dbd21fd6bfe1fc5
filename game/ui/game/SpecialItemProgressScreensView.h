/*
 * Ties the special item screen to a set of keys that the base mediator reads through
 * hideIfPresent; the view adds nothing to its base.
 */
#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the strike and helper buttons; its screen's behaviour comes with the screens.
class SpecialItemProgressScreensView : public BaseMVCScreenView<> {};

class SpecialItemProgressScreensMediator : public BaseMVCScreenMediator<SpecialItemProgressScreensView> {
public:
    // The strings are matched as keys, so they must stay spelled exactly as the screens and
    // announcements they name.
    SpecialItemProgressScreensMediator()
        : hideIfPresent_{"Game/HealthRewarded", "Game/AirSupportRequest", "Game/ShopSection",
                         "HqTransferAnim",      "MinigunEnter",           "AllEnemiesDead",
                         "Nuke",                "FirstTent",              "Plane"} {}

protected:
    // Points at a member, so the result is valid only as long as this mediator lives.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    HideIfPresentSet hideIfPresent_;
};

}  // namespace sv
