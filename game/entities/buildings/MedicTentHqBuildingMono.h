#pragma once

#include <vector>

#include "game/data/vo/MedicTentVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/effects/TextLabel.h"

namespace sv {

// The stretchers of one building level.
struct StretchersLevelMap {
    std::vector<Ref<Transform>> stretchersRoot;
};

// The medic tent: wounded soldiers lie on the stretchers of its level while life-savers
// carry more in.
class MedicTentHqBuildingMono : public HqBuildingKind<MedicTentVo> {
public:
    // Apart between two life-savers waiting in line.
    static constexpr float kLifeSaverSpacing = 2.0f;

    Ref<Transform> entrancePoint;
    Ref<Transform> lifeSaverSpawnPos;
    // Entry L lists the stretchers of building level L.
    std::vector<StretchersLevelMap> stretchersLevelMaps;
    Ref<TextLabel> woundedSoldiersText;
    // Soldiers being carried in right now; kept by the life-saver commands.
    int pendingCount = 0;

    const std::shared_ptr<MedicTentVo>& medicTentVo() const { return typedVo(); }

    // Stretchers of the level less the wounded and the pending; negative when overfull.
    int availableSlotCount() const;
    void UpdateWoundedSoldiersText();
    // Stretcher `index` of the level, clamped; the entrance when the level has none.
    Vector3 GetWoundedSoliderPosition(int index) const;
    Quaternion GetWoundedSoliderRotation(int index) const;
    Vector3 GetLifeSaverStandPosition(int i) const;
    void EnableStretchersForCurrentLevel();

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;

private:
    const std::vector<Ref<Transform>>* CurrentStretchers() const;
    const Transform* StretcherOrEntrance(int index) const;
    void FindWoundedLabel();
};

}  // namespace sv
