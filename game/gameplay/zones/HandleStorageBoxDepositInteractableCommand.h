#pragma once

#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// A zone handler: it hears the soldier's zone events from its signal until the level ends,
// with no work of its own until its behaviour is built.
class HandleStorageBoxDepositInteractableCommand : public BaseOnPlayerInteractableCommand {};

}  // namespace sv
