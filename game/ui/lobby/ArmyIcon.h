#pragma once

#include "game/data/vo/UnitVo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace sv {

// The unit's picture under "Textures/Army/" into `image`; a missing one is logged and the
// image keeps what it shows.
struct ArmyIcon {
    static constexpr const char* kFolder = "Textures/Army/";

    static void Show(const Ref<Image>& image, const UnitVo& unit);
};

}  // namespace sv
