#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"

namespace sv {

class MeshRenderer;
class TextLabel;

// The airport: the parked bomber or its wreck, the bombs waiting for it, their filling slots
// and the repair timer; it loads the bombs into the plane when the player boards.
class AirportHqBuildingMono : public HqBuildingKind<AirportHqBuildingVo> {
public:
    static int Fill();

    Ref<GameObject> pfBombVisual;
    Ref<Transform> bombRoot;
    std::vector<Ref<GameObject>> bombVisuals;
    Ref<GameObject> aircraftFullRoot;
    Ref<GameObject> aircraftDamagedRoot;
    Ref<GameObject> repairTimerRoot;
    Ref<TextLabel> repairTimerLeft;
    Ref<GameObject> variablesRoot;
    // One per bomb slot, each under the object that stands for its slot.
    std::vector<Ref<MeshRenderer>> bombProgressRenderers;
    // Bombs the airport holds per level; the last entry sets how many bombs are made.
    std::vector<int> maxBombsPerLevel;

    const std::shared_ptr<AirportHqBuildingVo>& airportHqBuildingVo() const { return typedVo(); }

    Transform* planeTransform() const;
    Vector3 planeSpawnPos() const;
    Quaternion planeSpawnRot() const;

    // Flies every waiting bomb into the plane; the seconds the loading takes.
    float PlayBombLoadAnimation();
    void AutoFindBombProgressRenderers(Transform& root);

    void Awake() override;
    void LateUpdate() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;

private:
    void CacheBombVisuals();
    void UpdateAllVisuals();
    void UpdateAircraftVisuals();
    void UpdateBombVisuals();
    void UpdateProgressVisuals();
    void UpdateRepairVisuals();
    void ProgressSpriteUpdate();
    void ResetBombProgressVisuals();
};

}  // namespace sv
