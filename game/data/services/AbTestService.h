#pragma once

#include <string>

#include "game/data/models/IPlayerModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The game's A/B and remote values. The lobby opens once the player has won a level.
class AbTestService : public Injectable {
public:
    Inject<IPlayerModel> playerModel{this};

    virtual ~AbTestService() = default;

    bool IsLobbyUnlocked() const { return playerModel->loadLevelIndex() > 0; }
    // Built-in defaults of this build.
    bool HaveHomeButton() const { return true; }
    // A won level gives a chest.
    virtual bool HaveLevelReward() const { return true; }
    std::string InterstitialLobby() const { return "active"; }
};

}  // namespace sv
