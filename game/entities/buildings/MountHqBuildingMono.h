#pragma once

#include <vector>

#include "game/data/enums/MountType.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"

namespace sv {

// The parked mount's look for one mount type.
struct MountVisualMap {
    MountType mountType{};
    Ref<GameObject> visualRoot;
};

// The mount building: sells the mount of its level and shows it parked until the player
// rides it away.
class MountHqBuildingMono : public HqBuildingKind<MountBuildingVo> {
public:
    // Each level root's child that takes the mount's price.
    static constexpr const char* kPurchaseHolderName = "[PurchaseHolder]";

    std::vector<MountVisualMap> mountVisualMaps;
    // Along the world forward axis to the line where the player mounts or dismounts.
    float spawnMountDistance = 0.0f;
    Ref<BaseCurrencyStacker> purchaseMountCurrencyStacker;

    const std::shared_ptr<MountBuildingVo>& mountBuildingVo() const { return typedVo(); }

    void SetMountPurchaseAreaEnabled();
    void SetMountVisualActive();

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
};

}  // namespace sv
