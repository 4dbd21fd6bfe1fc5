#pragma once

#include "game/entities/currency/PlayerCurrencyStacker.h"

namespace sv {

// The ammunition building's stack, drawn like the player's.
class AmmoBuildingCurrencyStacker : public PlayerCurrencyStacker {};

}  // namespace sv
