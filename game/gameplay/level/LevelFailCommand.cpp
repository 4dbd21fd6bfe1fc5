/*
 * Acts only while a boss level is active: it closes that level first and then asks for the game to
 * be loaded from its entry.
 */
#include "game/gameplay/level/LevelFailCommand.h"

#include "game/gameplay/level/BossLevelClosing.h"

namespace sv {

void LevelFailCommand::Execute() {
    if (!PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        return;
    }
    BossLevelClosing::Close(*playerModel, *bossRewardedModel, *playerPrefs);
    levelSignals->LoadGameFromEntry.Dispatch();
}

}  // namespace sv
