#pragma once

#include "game/data/models/IGameModel.h"
#include "game/gameplay/level/SavedLevelModelsCommand.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// A save point: in the plain idle state only, the level's ten models and the saved-progress
// flag land in the store together or not at all, so a later start never finds a mixed save
// under a valid flag.
class SaveGameCommand : public SavedLevelModelsCommand {
public:
    static constexpr const char* kTryText = "Try To Save Game";
    static constexpr const char* kDoneText = "Save Game";
    static constexpr const char* kFailedText = "Save Game failed: the save point was rolled back";

    Inject<IGameModel> gameModel{this};
    Inject<ISaveStore> saveStore{this};

    void Execute() override;

private:
    bool IsIdle();
    // The mech's health, when the player rides one.
    void KeepMechHealth();
    void SaveModels();
};

}  // namespace sv
