#pragma once

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/entities/interaction/IInteractable.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"

namespace sv {

// Base of the level-long handlers of the zones the player's soldier walks into. Besides the
// gated per-frame work of its base it hears every zone enter and exit of the soldier, in the
// order the handlers started and whatever the game status or time scale: each handler picks
// the kinds of zone it serves.
class BaseOnPlayerInteractableCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeUnitModel> unitModel{this};

protected:
    // Hooks the soldier's zone events; a player without soldier behaviour hears none.
    void OnInit() override;
    void OnRemove() override;

    virtual void OnInteractableExit(IInteractable& zone);
    virtual void OnInteractableEnter(IInteractable& zone);

    // The zone the soldier last entered and has not left, as the handler keeps it; null
    // when none (or when its object is gone).
    IInteractable* currentInteractablePlayerIsIn() const;
    void SetCurrentInteractablePlayerIsIn(IInteractable* zone);

    // The player's soldier; borrowed.
    Ref<BaseUnitMono> playerUnit;

private:
    void Unhook();

    Ref<Object> currentZone_;
    int enterToken_ = 0;
    int exitToken_ = 0;
};

}  // namespace sv
