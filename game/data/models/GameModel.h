#pragma once

#include "game/data/config/RD_PoolHelper.h"
#include "game/data/models/IGameModel.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The shared game status and the pool table. The status starts at None; from then on every
// write of it is dispatched as ModelSignals::OnGameStatusChanged, once, also after the status
// asset was unloaded and loaded again.
class GameModel : public IGameModel, public Injectable {
public:
    Inject<ModelSignals> modelSignals{this};

    Ref<RD_GameStatus> Status() override;
    // Loads the table again when it was unloaded; the status is left as it is.
    Ref<RD_PoolHelper> PoolHelper() override;
    void Clear() override {}

protected:
    void PostConstruct() override;
    void Deconstruct() override { statusRelay_.Disconnect(); }

private:
    void RelayStatus();

    Ref<RD_GameStatus> status_;
    Ref<RD_PoolHelper> poolHelper_;
    EventConnection statusRelay_;
};

}  // namespace sv
