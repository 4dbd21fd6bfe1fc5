#pragma once

#include "game/gameplay/level/SavedLevelModelsCommand.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// Restores a saved level. The stacks are rebuilt from the units just loaded (an entry whose
// unit is gone is dropped); off a boss level the player comes back at full health.
class LoadGameCommand : public SavedLevelModelsCommand {
public:
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;

private:
    void HealPlayer();
};

}  // namespace sv
