/*
 * Clones the helicopter template, places the copy above the player, adds it to the unit model,
 * then sets up its view to fight by itself and announces it.
 */
#include "game/gameplay/buildings/SpawnAirSupportCommand.h"

#include "game/data/ext/EntityVoExt.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/mounts/FriendlyHelicopterUpdaterCommand.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SpawnAirSupportCommand::Execute() {
    const auto templateVo =
        std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(PoolKey::Helicopter_1_F));
    const auto helicopter = EntityVoExt::CloneNewInstance(templateVo, *entityIds);
    if (!helicopter) {
        return;
    }
    // The pose is written before AddUnit, so whatever reacts to the new unit already finds it in
    // place.
    helicopter->cachedPosition = SpawnPoint();
    helicopter->cachedRotation = Quaternion::identity();
    helicopter->cachedScale = Vector3::one();
    runtimeUnitModel->AddUnit(helicopter);
    auto* unit = helicopter->gameObjectRef
                     ? helicopter->gameObjectRef->GetComponent<HelicopterUnit>()
                     : nullptr;
    // Without a view the helicopter stays in the model, but its arrival is not announced.
    if (unit == nullptr) {
        return;
    }
    unit->aiFeatures.aiFlags =
        Enum<AIFlags>::FromNumber(FriendlyHelicopterUpdaterCommand::kAutonomousFlags);
    unit->AllowAutonomousCombat(true);
    gameplaySignals->OnAirSupportSpawned.Dispatch();
}

// Above the player, at a fixed height whatever ground he stands on.
Vector3 SpawnAirSupportCommand::SpawnPoint() {
    const auto player = runtimeUnitModel->GetPlayer();
    // The live object's position wins over the cached one; with no player the point becomes (0,
    // 12, 0).
    Vector3 point = !player                 ? Vector3::zero()
                    : player->gameObjectRef ? player->gameObjectRef->transform()->position()
                                            : Vector3(player->cachedPosition);
    // A player at (4, 3, 9) gives (4, 12, 9).
    point.y = kHeight;
    return point;
}

}  // namespace sv
