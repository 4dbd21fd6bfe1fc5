#pragma once

#include "game/data/enums/SoundType.h"
#include "game/ui/core/StandardButtonHelper.h"

namespace sv {

// Plays its sound on every click of the standard button on its object.
class ButtonSound : public StandardButtonHelper {
public:
    SoundType _soundType = SoundType::TAP;

protected:
    void OnButtonClick() override;
};

}  // namespace sv
