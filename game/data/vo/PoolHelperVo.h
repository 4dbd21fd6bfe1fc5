#pragma once

#include "game/data/enums/PoolKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/store/Record.h"

namespace sv {

// One row of the pool table.
struct PoolHelperVo {
    PoolKey Key = PoolKey::None;
    // Objects created up front.
    std::int32_t Count = 0;
    // The template object of the pool, bound when the table is built.
    Ref<GameObject> Prefab;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Count", Count);
        v("Prefab", Prefab, runtimeOnly);
    }
};

}  // namespace sv
