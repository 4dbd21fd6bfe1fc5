#pragma once

#include "game/data/enums/CurrencyType.h"
#include "game/data/enums/PoolKey.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// A saved ground tag put back at level start.
struct UnitCurrencySpawnArgs {
    Vector3 spawnPoint;
    Quaternion spawnRotation;
    PoolKey poolKey = PoolKey::None;
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
};

template <>
struct IsValueKind<UnitCurrencySpawnArgs> : std::true_type {};

}  // namespace sv
