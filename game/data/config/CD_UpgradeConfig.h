/*
 * Holds the upgrade settings with a starting level that is 0 until one is read, and names both
 * fields for storage.
 */
#pragma once

#include <cstdint>

#include "game/data/vo/UpgradeVo.h"
#include "platform/engine/Object.h"

namespace sv {

class CD_UpgradeConfig : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_UpgradeConfig";

    std::int32_t startUpgradeLevel = 0;
    UpgradeVo upgradeVo;

    template <class V>
    void Visit(V& v) {
        v("startUpgradeLevel", startUpgradeLevel);
        v("upgradeVo", upgradeVo);
    }
};

}  // namespace sv
