/*
 * Builds the army list by matching entity templates against the unlock table and the player's
 * progress. Init filters the templates, picks an area for each unit, and gives each new row its
 * lock state and a tap handler leading back to OnUnitClicked. That handler opens the information
 * screen with the unit's key as its parameter.
 */
#include "game/ui/lobby/ArmyWindow.h"

#include <memory>
#include <optional>

#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace sv {
namespace {

// The player's own soldier and the bosses never join the army.
bool IsListed(PoolKey key) {
    switch (key) {
        case PoolKey::PlayerPrefab:
        case PoolKey::Boss_1:
        case PoolKey::Boss_2:
        case PoolKey::Boss_3:
        case PoolKey::Boss_4:
            return false;
        // A new key is listed by default, but Init still wants an unlock record and a known unit
        // type for it.
        default:
            return true;
    }
}

std::optional<ArmyWindow::ArmyType> AreaOf(UnitType type) {
    switch (type) {
        case UnitType::FOOT_SOLIDER:
            return ArmyWindow::ArmyType::Infantry;
        case UnitType::TANK:
            return ArmyWindow::ArmyType::Vehicle;
        // Other unit types have no area, and Init leaves them out.
        default:
            return std::nullopt;
    }
}

}  // namespace

ArmyEntry::Data ArmyWindow::EntryData(const UnitUnlockData& unlock, std::int32_t rankIndex,
                                      std::int32_t levelIndex) {
    ArmyEntry::Data data{ArmyEntry::LockedState::Unlocked, unlock.Level, unlock.Rank};
    // Reaching the required value is enough. With Rank 2 and Level 5, a player at rank 1 and level
    // 9 gets LowRank, one at rank 2 and level 4 gets LowLevel, and one at rank 2 and level 5 gets
    // Unlocked.
    if (rankIndex < unlock.Rank) {
        data.State = ArmyEntry::LockedState::LowRank;
    } else if (levelIndex < unlock.Level) {
        data.State = ArmyEntry::LockedState::LowLevel;
    }
    return data;
}

void ArmyWindow::Init(const std::vector<BgePair>& entities, const UnitUnlockTable& unlocks) {
    const std::int32_t rank = playerModel->playerRankIndex();
    const std::int32_t level = playerModel->loadLevelIndex();
    for (const BgePair& pair : entities) {
        // Entities that aren't units fail the cast and are skipped.
        const auto unit = std::dynamic_pointer_cast<UnitVo>(pair.Value);
        if (!unit || !IsListed(unit->poolKey)) {
            continue;
        }
        const auto unlock = unlocks.find(unit->poolKey);
        const auto area = AreaOf(unit->unitType);
        if (unlock == unlocks.end() || !area) {
            continue;
        }
        if (ArmyEntry* entry = InstantiateEntry(*area)) {
            // The handler holds this window's bare pointer, so the row must not be tapped once the
            // window is gone.
            entry->SetUp(*unit, EntryData(unlock->second, rank, level),
                         [this](PoolKey key) { OnUnitClicked(key); });
        }
    }
}

ArmyEntry* ArmyWindow::InstantiateEntry(ArmyType type) {
    const auto* original = Resources::Load<GameObject>(kEntryTemplate);
    const Ref<Transform>& area = type == ArmyType::Infantry ? infantryArea : vehicleArea;
    if (original == nullptr || !area) {
        return nullptr;
    }
    GameObject* entry = Object::Instantiate(original, area.get(), false);
    return entry->GetComponent<ArmyEntry>();
}

void ArmyWindow::OnUnitClicked(PoolKey key) {
    ScreenSignalsExt::Open(*screenSignals, LobbyScreens::ArmyInfo, key);
}

}  // namespace sv
