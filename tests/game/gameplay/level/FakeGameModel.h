#pragma once

#include "game/data/models/IGameModel.h"

namespace sv::test {

// A game model that holds its own status and has no pool table.
class FakeGameModel : public IGameModel {
public:
    RD_GameStatus status;

    Ref<RD_GameStatus> Status() override { return Ref<RD_GameStatus>(&status); }
    Ref<RD_PoolHelper> PoolHelper() override { return {}; }
    void Clear() override {}
};

}  // namespace sv::test
