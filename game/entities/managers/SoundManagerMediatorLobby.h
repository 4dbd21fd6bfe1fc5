#pragma once

#include "game/data/models/ISoundModel.h"
#include "game/entities/managers/SoundManagerView.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Drives the lobby's sound player with the game's sound list: every button tap plays the tap
// sound, whatever sound the button asks for. Its removal drops that listener.
class SoundManagerMediatorLobby : public Mediator {
public:
    Inject<SoundManagerView*> view{this};
    Inject<ISoundModel> soundModel{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnButtonClick(SoundType asked);
    // A mediator whose injection failed never registered and has nothing to undo.
    bool registered_ = false;
};

}  // namespace sv
