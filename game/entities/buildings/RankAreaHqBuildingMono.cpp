/*
 * Switches the rank area between its hint boards and fills in the rank badge. ShowHint sets all
 * three boards on each call, so showing one hides the other two, and then records the status.
 * UpdateRankTexture is independent of the boards and puts the boss look in place of the caller's
 * rank.
 */
#include "game/entities/buildings/RankAreaHqBuildingMono.h"

#include <algorithm>
#include <cctype>

#include "game/data/models/PlayerPrefHelper.h"
#include "platform/engine/GameObject.h"

namespace sv {

namespace {

void Show(const Ref<GameObject>& board, bool shown) {
    if (board) {
        board->SetActive(shown);
    }
}

std::string UpperCase(std::string text) {
    // toupper is defined only for values in the unsigned char range, so each byte is taken as one.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void RankAreaHqBuildingMono::ShowHint(int status) {
    Show(upgradeRoot, status == kUpgradeHint);
    Show(killAllRoot, status == kKillAllHint);
    Show(gotoFlagRoot, status == kGotoFlagHint);
    currentStatus = status;
}

void RankAreaHqBuildingMono::UpdateRankTexture(std::shared_ptr<Sprite> sprite,
                                               const std::string& name,
                                               const IPlayerPrefs& prefs) {
    const bool boss = PlayerPrefHelper::IsBossLevelActive(prefs);
    if (ranks) {
        ranks->SetSprite(boss ? bossSprite : std::move(sprite));
    }
    if (rankName) {
        rankName->text = boss ? "BOSS" : UpperCase(name);
    }
}

}  // namespace sv
