/*
 * Switches single bits of the shared status through its numeric value; without a status, Has
 * answers false and both setters do nothing.
 */
#include "game/gameplay/combat/CombatStatus.h"

namespace sv {

namespace {

std::int32_t Bits(GameStatus status) { return Enum<GameStatus>::ToNumber(status); }

}  // namespace

bool CombatStatus::Has(IGameModel& game, GameStatus flag) {
    const auto status = game.Status();
    return status && (Bits(status->Value()) & Bits(flag)) != 0;
}

void CombatStatus::Set(IGameModel& game, GameStatus flag, bool on) {
    const auto status = game.Status();
    if (!status) {
        return;
    }
    const std::int32_t bits = Bits(status->Value());
    // From bits 101, switching 010 on gives 111, and switching 001 off gives 100.
    status->SetValue(Enum<GameStatus>::FromNumber(on ? bits | Bits(flag) : bits & ~Bits(flag)));
}

void CombatStatus::SetExactly(IGameModel& game, GameStatus status) {
    if (const auto shared = game.Status()) {
        shared->SetValue(status);
    }
}

}  // namespace sv
