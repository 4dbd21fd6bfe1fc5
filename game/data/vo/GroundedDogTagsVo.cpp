/*
 * Maintains the stored map of ground tags by object hash and leaves the run-time object set
 * untouched. The map appears with the first add or with ClearAll. Until then removal does nothing
 * and the listing is nullopt, whereas an emptied map gives an empty list.
 */
#include "game/data/vo/GroundedDogTagsVo.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace sv {

void GroundedDogTagsVo::AddGroundedTag(const Vector3& position, const Quaternion& rotation,
                                       CurrencyType currencyType, std::int32_t objectHash) {
    if (!groundedDogTags) {
        groundedDogTags.emplace();
    }
    const GroundedDogTag tag{position, rotation, currencyType};
    if (GroundedDogTag* existing = groundedDogTags->Find(objectHash)) {
        Debug::LogWarning(fmt::format("Handle me {0}", objectHash));
        *existing = tag;
        return;
    }
    groundedDogTags->Set(objectHash, tag);
}

void GroundedDogTagsVo::RemoveGroundedTag(std::int32_t objectHash) {
    if (groundedDogTags) {
        groundedDogTags->Remove(objectHash);
    }
}

std::optional<std::vector<std::pair<std::int32_t, GroundedDogTag>>>
GroundedDogTagsVo::GetAllGroundedDogTags() const {
    if (!groundedDogTags) {
        return std::nullopt;
    }
    // Copies the entries, so a caller can remove tags while walking the result.
    std::vector<std::pair<std::int32_t, GroundedDogTag>> all;
    all.reserve(groundedDogTags->size());
    for (const auto& [key, tag] : *groundedDogTags) {
        all.emplace_back(key, tag);
    }
    return all;
}

}  // namespace sv
