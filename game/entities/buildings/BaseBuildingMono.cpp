/*
 * Binds a building record to its scene behaviour and answers damage and healing with log warnings.
 */
#include "game/entities/buildings/BaseBuildingMono.h"

#include "platform/engine/Debug.h"

namespace sv {

void BaseBuildingMono::SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) {
    Debug::Log("Building Vo Set " + gameObject()->name());
    if (vo == nullptr) {
        Debug::LogError("Building vo is null");
    } else if (!vo->gameObjectRef) {
        Debug::LogError("Base Game Entity go is null");
    }
    // The cast leaves the field null for a record of another type, while the hook still receives
    // the record as passed, null included.
    _buildingVo = std::dynamic_pointer_cast<BuildingVo>(vo);
    OnUnitVoSet(vo);
}

void BaseBuildingMono::TakeDamage(int /*amount*/) {
    Debug::LogWarning("Buildings take no damage: " + gameObject()->name());
}

void BaseBuildingMono::Heal(int /*amount*/) {
    Debug::LogWarning("Buildings cannot be healed: " + gameObject()->name());
}

}  // namespace sv
