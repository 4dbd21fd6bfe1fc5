#pragma once

namespace sv {

// The game's A/B and remote values. The lobby opens once the player has won a level.
class AbTestService {
public:
    virtual ~AbTestService() = default;

    // The level the next battle loads; until the player model is bound here a fresh
    // install's 0.
    virtual int LoadLevelIndex() const { return 0; }
    bool IsLobbyUnlocked() const { return LoadLevelIndex() > 0; }
};

}  // namespace sv
