#pragma once

#include <cstdint>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/config/CD_EntityData.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/models/IPlayerModel.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "game/ui/lobby/ArmyEntry.h"
#include "game/ui/lobby/UnitUnlockData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The army section: every soldier and vehicle the spawners can produce, infantry and vehicles
// apart, each open or locked with what opens it. An open one opens its information window.
class ArmyWindow : public BaseMVCScreenView<> {
public:
    enum class ArmyType : std::int32_t { Infantry = 0, Vehicle = 1 };

    static constexpr const char* kEntryTemplate = "Prefabs/Army/ArmyEntry";

    ArmyWindow() { SetIsInjectable(true); }

    Inject<ScreenSignals> screenSignals{this};
    Inject<IPlayerModel> playerModel{this};

    Ref<Transform> infantryArea;
    Ref<Transform> vehicleArea;

    // Locked by rank before level.
    static ArmyEntry::Data EntryData(const UnitUnlockData& unlock, std::int32_t rankIndex,
                                     std::int32_t levelIndex);
    // Builds the entries with the rank and level the player has now.
    void Init(const std::vector<BgePair>& entities, const UnitUnlockTable& unlocks);
    // A new entry as the last child of its area; null without the entry template.
    ArmyEntry* InstantiateEntry(ArmyType type);
    void OnUnitClicked(PoolKey key);
};

}  // namespace sv
