/*
 * Fills the unit slots of the upgrade window from a spawner building's data and carries the
 * player's pick back to that building. The mediator hands its screen parameter to the window's
 * SetUp, which sets up each slot and, through it, the slot's boosts and button. A click travels
 * back as a slot index through OnSelectedClicked; index 0 is applied at once, a higher one only
 * after a rewarded video was watched. Both paths end in Choose, which updates the building and
 * clears the screen. The game is let run again in OnRemove, not at the click.
 */
#include "game/ui/hud/BuildingUpgradeWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/data/enums/PoolKey.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/vo/UnitVo.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/core/SetShown.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {
namespace {

const SpriteAsset* LoadSprite(const std::string& path) {
    return Resources::Load<SpriteAsset>(path);
}

// The group of the level the building has just reached; past the last group, the last one.
const SpawnerUnitDataGroup* GroupOf(const SpawnerBuildingVo& vo) {
    // Without this check last would be -1, and std::clamp needs a low bound that is not above the
    // high one.
    if (vo.entitiesToSpawn.empty()) {
        return nullptr;
    }
    const auto last = static_cast<std::int32_t>(vo.entitiesToSpawn.size()) - 1;
    // With three groups, level 1 takes group 1, level 5 takes group 2 and a negative level takes
    // group 0.
    const std::int32_t at = std::clamp(vo.buildingStatsVo.buildingLevel, 0, last);
    // Points into the vo's own vector, so it holds only while that vector stays unchanged.
    return &vo.entitiesToSpawn[static_cast<std::size_t>(at)];
}

}  // namespace

void BuildingUpgradeBoost::SetUp(const UnitBoost& unitBoost) {
    const SpriteAsset* icon = LoadSprite("Textures/Army/Boosts/" + unitBoost.boostIcon);
    // A missing sprite is logged and the icon keeps the picture it had.
    if (icon == nullptr) {
        Debug::LogError("Unable to find image with key : " + unitBoost.boostIcon);
        return;
    }
    if (boost) {
        boost->SetSprite(icon->sprite);
    }
}

void BuildingUpgradeSelectButton::SetUp(ButtonState state, std::function<void()> action) {
    if (button) {
        // Drops the listener of an earlier SetUp first; otherwise one tap would run the old action
        // as well as the new one.
        if (clickToken_ >= 0) {
            button->onClick.RemoveListener(clickToken_);
        }
        clickToken_ = button->onClick.AddListener(std::move(action));
        button->SetUp(state == ButtonState::SkipIt ? 1 : 0);
    }
    SetShown(selectState, state == ButtonState::Select);
    // Ad and SkipIt share this object; they differ only in the 0 or 1 given to the AdButton above.
    SetShown(adState, state != ButtonState::Select);
}

void BuildingUpgradeUnit::SetUp(const UnitVo& unit, const std::vector<UnitBoost>& unitBoosts,
                                BuildingUpgradeSelectButton::ButtonState state,
                                std::function<void()> action) {
    // Boosts go to icons by position: with two icons and three boosts the third is not shown, and
    // with one boost the second icon is switched off. A null icon still uses up its position.
    for (std::size_t j = 0; j < boosts.size(); ++j) {
        BuildingUpgradeBoost* slot = boosts[j].get();
        if (slot == nullptr) {
            continue;
        }
        const bool shown = j < unitBoosts.size();
        slot->gameObject()->SetActive(shown);
        if (shown) {
            slot->SetUp(unitBoosts[j]);
        }
    }
    if (selectButton) {
        selectButton->SetUp(state, std::move(action));
    }
    LoadIcon(unit);
    if (unitName) {
        unitName->SetText(unit.VisualName);
    }
}

void BuildingUpgradeUnit::LoadIcon(const UnitVo& unit) {
    const SpriteAsset* icon = LoadSprite("Textures/Army/" + unit.IconPath);
    if (icon == nullptr) {
        Debug::LogError(fmt::format("Unable to find image with key : {0}/{1}",
                                    Enum<PoolKey>::ToString(unit.poolKey), unit.IconPath));
        return;
    }
    if (unitImage) {
        unitImage->SetSprite(icon->sprite);
    }
}

void BuildingUpgradeWindow::Awake() {
    BaseMVCScreenView::Awake();
    if (info) {
        info->onClick.AddListener([this] { ToggleInfo(); });
    }
}

bool BuildingUpgradeWindow::SetUp(const SpawnerHqBuildingMono& building, bool hasCoupon) {
    const auto& vo = building.spawnerBuildingVo();
    const SpawnerUnitDataGroup* group = vo != nullptr ? GroupOf(*vo) : nullptr;
    if (group == nullptr || group->units.empty()) {
        return false;
    }
    using ButtonState = BuildingUpgradeSelectButton::ButtonState;
    for (std::size_t i = 0; i < units.size(); ++i) {
        BuildingUpgradeUnit* slot = units[i].get();
        if (slot == nullptr) {
            continue;
        }
        const bool shown = i < group->units.size();
        slot->gameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        const SpawnerUnitData& entry = group->units[i];
        // The cast gives null when the lookup does and also when the data is not a UnitVo; either
        // way only this slot is hidden.
        const auto unit = std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(entry.unitKey));
        if (unit == nullptr) {
            Debug::LogError("BuildingUpgradeWindow: no unit data for " +
                            Enum<PoolKey>::ToString(entry.unitKey));
            slot->gameObject()->SetActive(false);
            continue;
        }
        // The building's boosts go first, so when the icons run out it is the unit's own last
        // boosts that are left out.
        std::vector<UnitBoost> slotBoosts = building.GetActiveUnitBoosts();
        slotBoosts.insert(slotBoosts.end(), entry.unitBoost.begin(), entry.unitBoost.end());
        const ButtonState state =
            i == 0 ? ButtonState::Select : (hasCoupon ? ButtonState::SkipIt : ButtonState::Ad);
        const auto index = static_cast<std::int32_t>(i);
        // The index is the position in the group, not among the visible slots, because the
        // mediator passes it to the building unchanged.
        slot->SetUp(*unit, slotBoosts, state, [this, index] { OnSelectedClicked.Invoke(index); });
    }
    return true;
}

void BuildingUpgradeWindow::ToggleInfo() {
    if (infoContainer) {
        infoContainer->SetActive(!infoContainer->activeSelf());
    }
}

void BuildingUpgradeMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    // Set before the early exits below, so OnRemove still unpauses the game when there was nothing
    // to offer.
    registered_ = true;
    // A new flag for each registration: an ad begun under an earlier one keeps looking at its own
    // flag, which stays false.
    alive_ = std::make_shared<bool>(true);
    SpawnerHqBuildingMono* building = view->screenParam.get();
    if (building == nullptr) {
        return;
    }
    if (!view->SetUp(*building, iapModel->GetVideoCouponCount() > 0)) {
        Debug::LogError("BuildingUpgradeWindow: " + building->gameObject()->name() +
                        " has no units to offer");
        Close();  // and so the game runs again
        return;
    }
    selectedToken_ = view->OnSelectedClicked.AddListener(
        [this](std::int32_t index) { OnSelectedClicked(index); });
}

void BuildingUpgradeMediator::OnRemove() {
    BaseMVCScreenMediator::OnRemove();
    // A second removal stops here, so the unpause is sent once per registration.
    if (!std::exchange(registered_, false)) {
        return;
    }
    if (alive_) {
        *alive_ = false;
    }
    if (selectedToken_ >= 0) {
        view->OnSelectedClicked.RemoveListener(std::exchange(selectedToken_, -1));
    }
    uiSignals->PauseGame.Dispatch(false);
}

void BuildingUpgradeMediator::OnSelectedClicked(std::int32_t index) {
    if (!view->screenParam) {
        return;
    }
    if (index == 0) {
        Choose(0);
        return;
    }
    AdManager::SetPlacement(kPlacement);
    adSignals->ShowRewarded.Dispatch(kPlacement, true,
                                     [this, alive = alive_, index](bool watched) {
                                         // The lambda shares ownership of the flag, so it can read
                                         // it even after the mediator is gone, and touches the
                                         // mediator only if it is still true. An unwatched video
                                         // leaves the window open for another pick.
                                         if (watched && *alive) {
                                             Choose(index);
                                         }
                                     });
}

void BuildingUpgradeMediator::Choose(std::int32_t index) {
    // Looked up again because the building may have gone while the video ran; the screen closes
    // either way.
    if (SpawnerHqBuildingMono* building = view->screenParam.get()) {
        building->UpdateUnitData(index);
    }
    Close();
}

void BuildingUpgradeMediator::Close() {
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::BuildingUpgrade);
}

}  // namespace sv
