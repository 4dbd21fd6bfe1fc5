#pragma once

#include "game/data/config/RD_GameStatus.h"
#include "game/data/config/RD_PoolHelper.h"
#include "platform/engine/Ref.h"

namespace sv {

// The run's shared game status and the pool table; every status write is relayed as
// ModelSignals::OnGameStatusChanged.
class IGameModel {
public:
    virtual ~IGameModel() = default;

    // The status shared by every context; empty only when the asset could not be loaded.
    virtual Ref<RD_GameStatus> Status() = 0;
    // The table the object pools are filled from.
    virtual Ref<RD_PoolHelper> PoolHelper() = 0;
    virtual void Clear() = 0;
};

}  // namespace sv
