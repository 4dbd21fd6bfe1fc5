#pragma once

#include "game/data/enums/InteractableType.h"

namespace sv {

class GameObject;

// What the player's soldier walks into and acts on; while `disableInteraction` is set the
// soldier reports nothing for it.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual InteractableType interactableType() const = 0;
    virtual bool disableInteraction() const = 0;
    virtual void SetDisableInteraction(bool disable) = 0;
    // The object whose behaviours the trigger handler fetches.
    virtual GameObject* GetGameObject() = 0;
};

}  // namespace sv
