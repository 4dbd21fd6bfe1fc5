#pragma once

#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

class MagnetCurrencyDetector;

// The tag magnet for an owned one or a video: the player's detector reaches further.
class RewardedMagnetCommand : public BattlefieldRewardedCommand {
public:
    void Execute() override;

private:
    MagnetCurrencyDetector* FindDetector() const;
};

}  // namespace sv
