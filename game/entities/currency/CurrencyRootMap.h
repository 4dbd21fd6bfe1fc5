#pragma once

#include "game/data/enums/CurrencyType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sv {

// Where tags of one type land on a multi-root upgrade slot.
struct CurrencyRootMap {
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    Ref<Transform> root;
    // The root's resting local scale, taken from the root when the scene is authored.
    Vector3 onValidateScale = Vector3::zero();
};

}  // namespace sv
