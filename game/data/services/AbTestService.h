#pragma once

#include <cstdint>

#include "game/data/models/IPlayerModel.h"
#include "game/data/utils/StringHash.h"
#include "game/services/frontends/AbTestKeys.h"
#include "game/services/frontends/SatoriDefaultValues.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The A/B switches of the ad flow and of a few unlocks, at this build's defaults: nothing
// fetches other values. Text switches come as hashed keys, compared with the switch values.
class AbTestService : public Injectable {
public:
    using D = SatoriDefaultValues;

    Inject<IPlayerModel> playerModel{this};

    virtual ~AbTestService() = default;

    // -1: no limit.
    int MaxQuickBreakCount() const { return D::max_quick_breaks_per_session; }
    // The quick-break variant: with "show_when_box_touched" an ad crate touched starts a break.
    virtual StringHash QuickBreakType() const { return D::quick_break_type; }
    // "active": the break's countdown can be skipped with a coupon or bought away.
    virtual StringHash SkippableBreak() const { return D::skippable_break; }
    // "time": the level's timed check asks for breaks; "action": every finished fight does.
    virtual StringHash InterstitialTrigger() const { return D::interstitial_trigger; }
    // "active": the lobby shows interstitials.
    StringHash InterstitialLobby() const { return D::interstitial_lobby; }
    int homeButtonUnlockLevel() const { return D::home_button_unlock; }
    int lobbyUnlock() const { return D::lobby_unlock; }
    int levelRewardUnlock() const { return D::level_reward_unlock; }
    bool CanShowInterInTutorial() const { return D::can_show_inter_in_tutorial; }

    bool HaveHomeButton() const { return true; }
    // A won level gives a chest from the first level on; the + 1 is taken in 64 bits, so the
    // largest index does not wrap round to "no reward".
    virtual bool HaveLevelReward() const {
        return std::int64_t{playerModel->loadLevelIndex()} + 1 >= levelRewardUnlock();
    }
    // The lobby opens once the player has won a level.
    bool IsLobbyUnlocked() const { return playerModel->loadLevelIndex() >= lobbyUnlock(); }

    // Quick breaks shown in this run of the game.
    int QuickBreakCount() const { return quickBreakCount_; }
    void CountQuickBreak() { ++quickBreakCount_; }

private:
    int quickBreakCount_ = 0;
};

}  // namespace sv
