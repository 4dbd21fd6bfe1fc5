#pragma once

#include "game/data/models/ISoundModel.h"
#include "game/entities/managers/SoundManagerView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Drives the lobby's sound player with the game's sound list.
class SoundManagerMediatorLobby : public Mediator {
public:
    Inject<SoundManagerView*> view{this};
    Inject<ISoundModel> soundModel{this};
};

}  // namespace sv
