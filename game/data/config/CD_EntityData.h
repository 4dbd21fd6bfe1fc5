#pragma once

#include <memory>
#include <vector>

#include "game/data/config/ConfigProblems.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/vo/BaseGameEntityVo.h"
#include "platform/engine/Object.h"

namespace sv {

// One entity template; the row's "$type" names its kind, which the template keeps.
struct BgePair {
    PoolKey Key = PoolKey::None;
    std::shared_ptr<BaseGameEntityVo> Value;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

// The entity templates by pool key. Templates are never changed in play: every entity record
// is a deep copy of one.
class CD_EntityData : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_EntityData";

    std::vector<BgePair> entityDataList;

    bool Contains(PoolKey key) const { return Find(key) != nullptr; }
    // The template of the first row with the key; the key must be present (ask Contains).
    // Handed out by shared pointer so a deep copy keeps its kind; never change it.
    const std::shared_ptr<BaseGameEntityVo>& Get(PoolKey key) const;

    template <class V>
    void Visit(V& v) {
        v("entityDataList", entityDataList);
    }
    // A later row of a key already listed is reported; Get gives the first.
    void Validate(FileProblems& problems) const;

private:
    const BgePair* Find(PoolKey key) const;
};

}  // namespace sv
