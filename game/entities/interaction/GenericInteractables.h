#pragma once

#include "game/entities/interaction/IInteractable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseHqBuildingMono;
class BaseUnitMono;

// The interaction switch every interactable carries; it starts on.
class InteractableBehaviour : public Behaviour, public IInteractable {
public:
    InteractableType _interactableType = InteractableType::NONE;

    InteractableType interactableType() const override { return _interactableType; }
    bool disableInteraction() const override { return disableInteraction_; }
    void SetDisableInteraction(bool disable) override { disableInteraction_ = disable; }

private:
    bool disableInteraction_ = false;
};

// An area that names any scene object for its handler.
class GenericGameObjectIntractable : public InteractableBehaviour {
public:
    Ref<GameObject> referencedGameObject;

    GameObject* GetGameObject() override { return referencedGameObject.get(); }
};

// An area that belongs to a unit (a mount's seat, a turret).
class GenericUnitInteractable : public InteractableBehaviour {
public:
    Ref<BaseUnitMono> rootUnit;

    GameObject* GetGameObject() override;
    // Authoring aid: the nearest unit on this object or above it.
    void AutoFind();
};

// An area of a headquarters building (storage pad, ammunition area, airport, ...).
class GenericBuildingInteractable : public InteractableBehaviour {
public:
    Ref<BaseHqBuildingMono> rootHqBuilding;

    // The building's object; an unset root is found on first use (nearest building on this
    // object or above it) and kept.
    GameObject* GetGameObject() override;
    void AutoFind();
};

// The area where the player pays tags into a building to upgrade it.
// Whatever type is authored on it, it is an upgrade area.
class UpgradeSlotInteractable : public InteractableBehaviour {
public:
    Ref<BaseHqBuildingMono> rootHqBuilding;

    InteractableType interactableType() const override { return InteractableType::UPGRADE_AREA; }
    GameObject* GetGameObject() override;
    void AutoFind();
    // The editor's check runs the same search.
    void Validate() { AutoFind(); }
};

}  // namespace sv
