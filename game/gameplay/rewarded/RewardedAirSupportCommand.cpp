/*
 * Checks that the helicopter has data, then gives SpendOrAsk the air support consumable and a
 * grant that reports the reward and runs the spawn command. With one owned, the grant runs inside
 * Execute; otherwise it waits for the video.
 */
#include "game/gameplay/rewarded/RewardedAirSupportCommand.h"

#include "game/gameplay/buildings/SpawnAirSupportCommand.h"
#include "game/data/ext/ProductExtensions.h"

namespace sv {

void RewardedAirSupportCommand::Execute() {
    if (!entityDataModel->GetDataFor(PoolKey::Helicopter_1_F)) {
        return;  // no helicopter to send: nothing is spent
    }
    const Consumable owned{&IIAPModel::GetAirSupports, &IIAPModel::AddAirSupports,
                           &ModelSignals::OnAirSupportConsumableChanged,
                           ProductExtensions::AirSupport(1)};
    SpendOrAsk("power_up", "air_support", owned, [this] {
        ReportBattlefieldReward("air_support", Item{"air_support", 1});
        commandBinder->RunCommand<SpawnAirSupportCommand>();
    });
}

}  // namespace sv
