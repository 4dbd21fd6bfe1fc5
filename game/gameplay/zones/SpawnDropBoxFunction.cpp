/*
 * Clones the crate template under a fresh entity id, fills in its pose and tags, and registers it
 * with the runtime building model. The caller gets the same shared object the model was given.
 */
#include "game/gameplay/zones/SpawnDropBoxFunction.h"

#include "game/data/ext/EntityVoExt.h"
#include "game/data/vo/DropBoxBuildingVo.h"

namespace sv {

std::shared_ptr<BuildingVo> SpawnDropBoxFunction::Execute(Vector3 position, std::int32_t count) {
    const auto templateVo =
        std::dynamic_pointer_cast<DropBoxBuildingVo>(entityDataModel->GetDataFor(PoolKey::Building_DropBox_1));
    const auto crate = EntityVoExt::CloneNewInstance(templateVo, *entityIds, "unassinged");
    // Leaves before anything is registered.
    if (!crate) {
        return nullptr;
    }
    crate->cachedPosition = position;
    crate->cachedRotation = Quaternion::identity();
    crate->cachedScale = Vector3::one();
    crate->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, count);
    // Added last, so the model receives a crate whose pose and tag count are already set.
    runtimeBuildingModel->AddBuilding(crate);
    return crate;
}

}  // namespace sv
