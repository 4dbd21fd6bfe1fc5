/*
 * Holds the pose and currency type of a single ground tag. The hash of its scene object is not
 * repeated here, because GroundedDogTagsVo uses it as the map key.
 */
#pragma once

#include "game/data/enums/CurrencyType.h"
#include "game/data/utils/SerializableQuaternion.h"
#include "game/data/utils/SerializableVector3.h"

namespace sv {

// One tag lying on the ground.
struct GroundedDogTag {
    SerializableVector3 position;
    SerializableQuaternion rotation;
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("currencyType", currencyType);
    }
};

}  // namespace sv
