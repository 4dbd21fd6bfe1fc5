/*
 * Awake marks the whole game object, so its subscribers survive scene loads too.
 */
#include "game/services/ads/PauseListener.h"

#include "platform/engine/Object.h"

namespace sv {

void PauseListener::Awake() { Object::DontDestroyOnLoad(gameObject()); }

}  // namespace sv
