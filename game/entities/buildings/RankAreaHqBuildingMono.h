#pragma once

#include <memory>
#include <string>

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace sv {

class IPlayerPrefs;

// The rank area: the player's rank badge and one of three hint boards.
class RankAreaHqBuildingMono : public HqBuildingKind<HqBuildingVo> {
public:
    static constexpr int kNoHint = -1;
    static constexpr int kUpgradeHint = 0;
    static constexpr int kKillAllHint = 1;
    static constexpr int kGotoFlagHint = 2;

    Ref<SpriteRenderer> ranks;
    Ref<TextLabel> rankName;
    std::shared_ptr<Sprite> bossSprite;
    Ref<GameObject> upgradeRoot;
    Ref<GameObject> killAllRoot;
    Ref<GameObject> gotoFlagRoot;
    int currentStatus = kNoHint;

    void Awake() override { currentStatus = kNoHint; }

    void EnableUpgradeRoot() { ShowHint(kUpgradeHint); }
    void EnableKillAllRoot() { ShowHint(kKillAllHint); }
    void EnableGotoFlagRoot() { ShowHint(kGotoFlagHint); }
    // During a boss level the badge is the boss's, whatever rank is passed in. The device
    // flags are the caller's, as the building holds no models.
    void UpdateRankTexture(std::shared_ptr<Sprite> sprite, const std::string& name,
                           const IPlayerPrefs& prefs);

private:
    void ShowHint(int status);
};

}  // namespace sv
