#pragma once

#include "game/entities/currency/PlayerCurrencyStacker_3.h"

namespace sv {

// A dispenser's piles, drawn like PlayerCurrencyStacker_3; a grey tag taken away starts at
// the `greySource` marker, moved to the top of the grey pile first.
class DispanserStacker : public PlayerCurrencyStacker_3 {
public:
    Ref<Transform> greySource;

    GameObject* GetNextCurrencySource(CurrencyType type) const override;
};

}  // namespace sv
