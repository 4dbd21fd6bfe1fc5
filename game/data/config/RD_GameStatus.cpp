/*
 * Funnels each status change through SetValue, which stores the value before raising the event, so
 * listeners reading Value() see the new status.
 */
#include "game/data/config/RD_GameStatus.h"

namespace sv {

namespace {

constexpr std::int32_t Bits(GameStatus status) {
    return Enum<GameStatus>::ToNumber(status);
}

}  // namespace

RD_GameStatus::RD_GameStatus() {
    SetName("GameStatus");
}

void RD_GameStatus::SetValue(GameStatus status) {
    value_ = status;
    OnGameStatusChanged.Invoke(value_);
}

void RD_GameStatus::Block() {
    // ON_IDLE (4) becomes 6, which CanSave refuses; UnBlock brings back 4.
    SetValue(Enum<GameStatus>::FromNumber(Bits(value_) | Bits(GameStatus::Blocked)));
}

void RD_GameStatus::UnBlock() {
    SetValue(Enum<GameStatus>::FromNumber(Bits(value_) & ~Bits(GameStatus::Blocked)));
}

void RD_GameStatus::Reset() {
    SetValue(GameStatus::None);
}

}  // namespace sv
