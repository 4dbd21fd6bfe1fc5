/*
 * Looks up entity templates by a linear search in row order, so the first row with a key wins.
 * Find reports a miss as null, while Get turns it into an exception.
 */
#include "game/data/config/CD_EntityData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/config/DuplicateKeys.h"

namespace sv {

const BgePair* CD_EntityData::Find(PoolKey key) const {
    const auto it = std::find_if(entityDataList.begin(), entityDataList.end(),
                                 [key](const BgePair& pair) { return pair.Key == key; });
    // Points into the vector itself, so it holds only while the list is not resized or replaced.
    return it == entityDataList.end() ? nullptr : &*it;
}

const std::shared_ptr<BaseGameEntityVo>& CD_EntityData::Get(PoolKey key) const {
    const BgePair* pair = Find(key);
    if (pair == nullptr) {
        throw std::out_of_range("CD_EntityData: no template for " + Enum<PoolKey>::ToString(key));
    }
    return pair->Value;
}

void CD_EntityData::Validate(FileProblems& problems) const {
    ReportDuplicateKeys(
        entityDataList, "entityDataList", "Key", [](const BgePair& row) { return row.Key; },
        problems);
}

}  // namespace sv
