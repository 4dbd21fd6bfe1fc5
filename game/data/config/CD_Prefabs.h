#pragma once

#include <vector>

#include "game/data/config/AssetRef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace sv {

// Template objects that code finds by the components they carry.
class CD_Prefabs : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_Prefabs";

    std::vector<AssetRef<GameObject>> prefabList;

    template <class V>
    void Visit(V& v) {
        v("prefabList", prefabList);
    }
};

}  // namespace sv
