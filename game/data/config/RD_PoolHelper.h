#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/AssetRef.h"
#include "game/data/config/ConfigProblems.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/vo/PoolHelperVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace sv {

// The pool table: how many objects of each template are made when a game starts.
class RD_PoolHelper : public Object {
public:
    static constexpr const char* kPath = "Data/PoolHelper";

    // Built from the authored rows after loading, each with its template bound.
    std::vector<PoolHelperVo> List;
    // Where an authoring tool finds the templates; the game does not read it.
    std::string resourcesPath;

    void AfterLoad();

    template <class V>
    void Visit(V& v) {
        v("List", rows_);
        v("resourcesPath", resourcesPath);
    }
    void Validate(FileProblems& problems) const;

private:
    // A row as authored: the template by resource path.
    struct Row {
        PoolKey Key = PoolKey::None;
        std::int32_t Count = 0;
        AssetRef<GameObject> Prefab;

        template <class V>
        void Visit(V& v) {
            v("Key", Key);
            v("Count", Count);
            v("Prefab", Prefab);
        }
    };
    std::vector<Row> rows_;
};

}  // namespace sv
