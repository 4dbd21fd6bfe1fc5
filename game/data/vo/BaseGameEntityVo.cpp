#include "game/data/vo/BaseGameEntityVo.h"

// Every entity record that is saved in a base-typed list, so that any program that makes an
// entity record also knows how to load each kind back.
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/AmmoBuildingVo.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/data/vo/MedicTentVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/data/vo/UnitStackBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace sv {

BaseGameEntityVo::~BaseGameEntityVo() = default;

void BaseGameEntityVo::CacheLocalTransformToVo() {
    if (!gameObjectRef) {
        Debug::LogError("GameObject Ref Null");
        return;
    }
    const Transform& transform = *gameObjectRef->transform();
    cachedPosition = transform.localPosition();
    cachedRotation = transform.localRotation();
    cachedScale = transform.localScale();
}

void BaseGameEntityVo::ApplyCachedTransformFromVo() {
    if (!gameObjectRef) {
        Debug::LogError("GameObject Ref Null");
        return;
    }
    Transform& transform = *gameObjectRef->transform();
    transform.SetLocalPosition(cachedPosition);
    transform.SetLocalRotation(cachedRotation);
    transform.SetLocalScale(cachedScale);
}

}  // namespace sv
