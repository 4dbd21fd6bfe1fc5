/*
 * Works out stretcher places, free slots and the wounded count for the tent's current level. The
 * position, rotation and slot queries go through CurrentStretchers, so they follow the level in
 * the bound data. Binding or updating that data refreshes the label, while switching the stretcher
 * objects takes a separate call to EnableStretchersForCurrentLevel.
 */
#include "game/entities/buildings/MedicTentHqBuildingMono.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"

namespace sv {

const std::vector<Ref<Transform>>* MedicTentHqBuildingMono::CurrentStretchers() const {
    const auto& vo = medicTentVo();
    // Without data the level becomes -1, which the range check turns into null. The negative test
    // comes first because a negative level cast to size_t would be a huge number.
    const int level = vo != nullptr ? vo->buildingStatsVo.buildingLevel : -1;
    if (level < 0 || static_cast<std::size_t>(level) >= stretchersLevelMaps.size()) {
        return nullptr;
    }
    return &stretchersLevelMaps[static_cast<std::size_t>(level)].stretchersRoot;
}

int MedicTentHqBuildingMono::availableSlotCount() const {
    const auto* stretchers = CurrentStretchers();
    const int total = stretchers != nullptr ? static_cast<int>(stretchers->size()) : 0;
    const auto& vo = medicTentVo();
    const int wounded = vo != nullptr ? static_cast<int>(vo->woundedSoldierList.size()) : 0;
    // With 4 stretchers, 3 wounded and 2 pending this gives -1, so callers should test for more
    // than zero rather than for not zero.
    return total - wounded - pendingCount;
}

void MedicTentHqBuildingMono::UpdateWoundedSoldiersText() {
    const auto& vo = medicTentVo();
    if (woundedSoldiersText && vo != nullptr) {
        woundedSoldiersText->text = std::to_string(vo->woundedSoldierList.size());
    }
}

const Transform* MedicTentHqBuildingMono::StretcherOrEntrance(int index) const {
    const auto* stretchers = CurrentStretchers();
    if (stretchers == nullptr || stretchers->empty()) {
        return entrancePoint.get();
    }
    const int last = static_cast<int>(stretchers->size()) - 1;
    // With 3 stretchers, index 5 gives the last one and -1 the first. The entry itself may be an
    // unset reference, so the two callers fall back to the tent's own transform on null.
    return (*stretchers)[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
}

Vector3 MedicTentHqBuildingMono::GetWoundedSoliderPosition(int index) const {
    const Transform* at = StretcherOrEntrance(index);
    return at != nullptr ? at->position() : transform()->position();
}

Quaternion MedicTentHqBuildingMono::GetWoundedSoliderRotation(int index) const {
    const Transform* at = StretcherOrEntrance(index);
    return at != nullptr ? at->rotation() : transform()->rotation();
}

Vector3 MedicTentHqBuildingMono::GetLifeSaverStandPosition(int i) const {
    const Vector3 origin = lifeSaverSpawnPos ? lifeSaverSpawnPos->position() : transform()->position();
    // The line runs along world x whatever way the tent is turned: i = 3 stands 6 units from the
    // origin point.
    return origin + Vector3(kLifeSaverSpacing * static_cast<float>(i), 0.0f, 0.0f);
}

void MedicTentHqBuildingMono::EnableStretchersForCurrentLevel() {
    // Everything is switched off before the current level is switched on, so a stretcher listed
    // under several levels still ends up active.
    for (const StretchersLevelMap& level : stretchersLevelMaps) {
        for (const auto& stretcher : level.stretchersRoot) {
            if (stretcher) {
                stretcher->gameObject()->SetActive(false);
            }
        }
    }
    if (const auto* current = CurrentStretchers()) {
        for (const auto& stretcher : *current) {
            if (stretcher) {
                stretcher->gameObject()->SetActive(true);
            }
        }
    }
}

void MedicTentHqBuildingMono::FindWoundedLabel() {
    const auto& vo = medicTentVo();
    // At level 0, or when the level has no visual root, the label found earlier is kept.
    if (vo == nullptr || vo->buildingStatsVo.buildingLevel == 0) {
        return;
    }
    const int level = vo->buildingStatsVo.buildingLevel;
    if (level < 0 || static_cast<std::size_t>(level) >= levelVisualRoots.size() ||
        !levelVisualRoots[static_cast<std::size_t>(level)]) {
        return;
    }
    woundedSoldiersText =
        levelVisualRoots[static_cast<std::size_t>(level)]->GetComponentInChildren<TextLabel>(true);
}

void MedicTentHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    // Wounded soldiers are not kept across a restore.
    if (const auto& tent = medicTentVo()) {
        tent->woundedSoldierList.clear();
    }
    // The list is emptied and the label looked up before the text is written, so the current
    // level's label shows 0.
    FindWoundedLabel();
    UpdateWoundedSoldiersText();
}

void MedicTentHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    FindWoundedLabel();
    UpdateWoundedSoldiersText();
}

}  // namespace sv
