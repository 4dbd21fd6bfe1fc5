#pragma once

#include "game/data/enums/GameStatus.h"
#include "game/data/utils/Event.h"
#include "platform/engine/Object.h"

namespace sv {

// The run's shared game status, one object for every context ("Data/GameStatus"). Every
// write raises OnGameStatusChanged with the new status, also one that changes nothing, so a
// listener that missed a change catches up at the next write.
class RD_GameStatus : public Object {
public:
    static constexpr const char* kPath = "Data/GameStatus";

    RD_GameStatus();

    Event<GameStatus> OnGameStatusChanged;

    GameStatus Value() const { return value_; }
    void SetValue(GameStatus status);

    // Sets or clears the Blocked bit, keeping the rest of the status.
    void Block();
    void UnBlock();
    void Reset();

    // Only a plain idle status saves: idle while blocked does not.
    bool CanSave() const { return value_ == GameStatus::ON_IDLE; }

private:
    GameStatus value_ = GameStatus::None;
};

}  // namespace sv
