#pragma once

#include <optional>
#include <vector>

#include "game/data/vo/GroundedDogTag.h"
#include "platform/collections/InsertionOrderedMap.h"
#include "platform/collections/InsertionOrderedSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/store/Record.h"

namespace sv {

// The tags lying on the ground, saved with the level, keyed by their scene object's hash.
class GroundedDogTagsVo {
public:
    using Tags = InsertionOrderedMap<std::int32_t, GroundedDogTag>;
    using TagObjects = InsertionOrderedSet<Ref<GameObject>, RefHash, RefIdentityEqual>;

    // The ground tag objects, each once however often it is added; run time only.
    TagObjects groundedCurrencySetRef;
    // Absent until the first tag is added.
    std::optional<Tags> groundedDogTags;

    // A key already present has its pose and type replaced (and the warning logged): the tag
    // stays on the ground and in the save.
    void AddGroundedTag(const Vector3& position, const Quaternion& rotation,
                        CurrencyType currencyType, std::int32_t objectHash);
    void RemoveGroundedTag(std::int32_t objectHash);
    // Every entry in insertion order; none while no tag was ever added.
    std::optional<std::vector<std::pair<std::int32_t, GroundedDogTag>>> GetAllGroundedDogTags()
        const;
    void ClearAll() { groundedDogTags = Tags(); }
    std::vector<Ref<GameObject>> groundedCurrencyArray() const {
        return {groundedCurrencySetRef.begin(), groundedCurrencySetRef.end()};
    }

    template <class V>
    void Visit(V& v) {
        v("groundedCurrencySetRef", groundedCurrencySetRef, runtimeOnly);
        v("groundedDogTags", groundedDogTags);
    }
};

}  // namespace sv
