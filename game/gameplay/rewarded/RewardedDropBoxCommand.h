#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

// A supply drop for an owned one or a video: an open box of grey tags lands by the dispenser,
// or at the player once he is well past it.
class RewardedDropBoxCommand : public BattlefieldRewardedCommand {
public:
    static constexpr float kPastDispenser = 10.0f;
    static constexpr float kInFrontOfDispenser = 2.0f;
    static constexpr std::int32_t kTags = 20;

    Inject<IRuntimeHqModel> hqModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void Execute() override;

    // Where the box lands for a player at `player` and a dispenser at `dispenser`.
    static Vector3 LandingPoint(const Vector3& player, const Vector3& dispenser);
};

}  // namespace sv
