#pragma once

#include <optional>

#include "game/gameplay/level/SavedLevelModelsCommand.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Restores a saved level. The stacks are rebuilt from the units just loaded (an entry whose
// unit is gone is dropped); off a boss level the player comes back at full health, on one
// with the health he was saved with.
class LoadGameCommand : public SavedLevelModelsCommand {
public:
    Inject<IPlayerPrefs> playerPrefs{this};
    Inject<ISaveStore> saveStore{this};

    void Execute() override;

private:
    void HealPlayer();
    // The living player's health as the save holds it; binding his object refills him.
    std::optional<std::int32_t> SavedPlayerHealth() const;
    void RestorePlayerHealth(std::int32_t health);
};

}  // namespace sv
