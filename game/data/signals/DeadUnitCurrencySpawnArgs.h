#pragma once

#include "game/data/enums/CurrencyType.h"
#include "game/data/enums/PoolKey.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// Tags a dead enemy (or the ad drop) leaves on the ground.
struct DeadUnitCurrencySpawnArgs {
    float duration = 0.0f;  // seconds
    Vector3 spawnPoint;
    Quaternion spawnRotation;
    PoolKey poolKey = PoolKey::None;
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
};

template <>
struct IsValueKind<DeadUnitCurrencySpawnArgs> : std::true_type {};

}  // namespace sv
