#pragma once

#include <string>

#include "game/data/models/IPlayerModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The game's A/B and remote values. The lobby opens once the player has won a level.
class AbTestService : public Injectable {
public:
    Inject<IPlayerModel> playerModel{this};

    virtual ~AbTestService() = default;

    bool IsLobbyUnlocked() const { return playerModel->loadLevelIndex() > 0; }
    // Built-in defaults of this build.
    bool HaveHomeButton() const { return true; }
    // A won level gives a chest.
    virtual bool HaveLevelReward() const { return true; }
    std::string InterstitialLobby() const { return "active"; }

    // The quick-break variant: with "show_when_box_touched" an ad crate touched starts a break.
    virtual std::string QuickBreakType() const { return "show_quick_break_box_after"; }
    // "active": the break's countdown can be skipped with a coupon or bought away.
    virtual std::string SkippableBreak() const { return "active"; }
    // Quick breaks shown in this run of the game.
    int QuickBreakCount() const { return quickBreakCount_; }
    void CountQuickBreak() { ++quickBreakCount_; }

private:
    int quickBreakCount_ = 0;
};

}  // namespace sv
