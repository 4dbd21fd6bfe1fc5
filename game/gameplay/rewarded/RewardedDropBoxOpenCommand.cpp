/*
 * Asks for a video, with no consumable to replace it, and then plays the crate's opening. The
 * reward is reported only if the crate is still there at the answer.
 */
#include "game/gameplay/rewarded/RewardedDropBoxOpenCommand.h"

#include "game/data/ext/ProductExtensions.h"

namespace sv {

void RewardedDropBoxOpenCommand::Execute() {
    if (!dropBoxBuildingMono.get()) {
        return;
    }
    SpendOrAsk("power_up", "drop_box_open", std::nullopt, [this] {
        const Ref<DropBoxBuildingMono> box = dropBoxBuildingMono.get();
        if (!box) {
            return;  // the crate went while the video played
        }
        ReportBattlefieldReward("drop_box_open", Item{"drop_box_open", 1});
        SpentAt(ProductExtensions::DropBoxOpen(1), "drop_box_open");
        box->PlayOpenAnimation();
    });
}

}  // namespace sv
