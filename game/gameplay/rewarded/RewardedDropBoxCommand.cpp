/*
 * Spends a supply drop or asks for a video, then requests a box at the spot LandingPoint picks.
 * The player and the dispenser's object are checked before the request and again in the grant,
 * since either may go while the video plays.
 */
#include "game/gameplay/rewarded/RewardedDropBoxCommand.h"

#include <memory>

#include "game/entities/units/BaseUnitMono.h"
#include "game/data/ext/ProductExtensions.h"
#include "platform/engine/GameObject.h"

namespace sv {

void RewardedDropBoxCommand::Execute() {
    const auto dispenser = hqModel->GetBuildingByType(BuildingType::DISPENSER);
    if (!dispenser || !dispenser->gameObjectRef || Player() == nullptr) {
        return;  // nowhere to drop it: nothing is spent
    }
    const Consumable owned{&IIAPModel::GetSupplyDrops, &IIAPModel::AddSupplyDrops,
                           &ModelSignals::OnSupplyDropConsumableChanged,
                           ProductExtensions::SupplyDrop(1)};
    // Capturing the dispenser keeps its data alive but not its object, so the object is tested
    // again below.
    SpendOrAsk("power_up", "drop_box", owned, [this, dispenser] {
        const BaseUnitMono* player = Player();
        if (player == nullptr || !dispenser->gameObjectRef) {
            return;
        }
        ReportBattlefieldReward("drop_box", Item{"drop_box", 1});
        gameplaySignals->SpawnDropBoxAt.Dispatch(
            std::make_shared<Vector3>(LandingPoint(player->transform()->position(),
                                                   dispenser->gameObjectRef->transform()->position())),
            kTags, true);
        SpentAt(ProductExtensions::DropBox(1), "drop_box");
    });
}

Vector3 RewardedDropBoxCommand::LandingPoint(const Vector3& player, const Vector3& dispenser) {
    // Only z decides. With the dispenser at z 5, a player at z 16 gets the box where he stands; at
    // z 15 he is not past the limit, and it lands at z 7 with the dispenser's x and y.
    if (player.z > dispenser.z + kPastDispenser) {
        return player;
    }
    return dispenser + Vector3(0.0f, 0.0f, 1.0f) * kInFrontOfDispenser;
}

}  // namespace sv
