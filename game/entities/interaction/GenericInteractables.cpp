#include "game/entities/interaction/GenericInteractables.h"

#include "game/entities/units/BaseUnitMono.h"

namespace sv {

GameObject* GenericUnitInteractable::GetGameObject() {
    BaseUnitMono* unit = rootUnit.get();
    return unit != nullptr ? unit->gameObject() : nullptr;
}

void GenericUnitInteractable::AutoFind() { rootUnit = GetComponentInParent<BaseUnitMono>(true); }

}  // namespace sv
