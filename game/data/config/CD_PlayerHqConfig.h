/*
 * Wraps a single headquarters settings object as a config asset; the string in Visit is its stored
 * field name and must match authored data.
 */
#pragma once

#include "game/data/vo/HeadquartersConfigVo.h"
#include "platform/engine/Object.h"

namespace sv {

// The player's headquarters layout.
class CD_PlayerHqConfig : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_PlayerHqConfig";

    HeadquartersConfigVo headquartersConfigVo;

    template <class V>
    void Visit(V& v) {
        v("headquartersConfigVo", headquartersConfigVo);
    }
};

}  // namespace sv
