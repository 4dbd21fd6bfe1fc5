/*
 * Sends the chosen sound through the shared click signal.
 */
#include "game/ui/core/ButtonSound.h"

#include "game/entities/managers/SoundEvents.h"

namespace sv {

void ButtonSound::OnButtonClick() { SoundEvents::ButtonClick.Dispatch(_soundType); }

}  // namespace sv
