#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace sv {

// Lookups over the models' lists of entity records; records are the same entity when their
// ids are equal.
template <class Vo>
std::shared_ptr<Vo> FindById(const std::vector<std::shared_ptr<Vo>>& list, std::string_view id) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [id](const std::shared_ptr<Vo>& vo) { return vo->id == id; });
    return it == list.end() ? nullptr : *it;
}

// Removes the first record of the same entity; false when there was none.
template <class Vo>
bool RemoveFirstEqual(std::vector<std::shared_ptr<Vo>>& list, const Vo& entity) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&entity](const std::shared_ptr<Vo>& vo) { return *vo == entity; });
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

// Caches the local pose of every record bound to a scene object.
template <class Vo>
void CacheBoundPoses(const std::vector<std::shared_ptr<Vo>>& list) {
    for (const std::shared_ptr<Vo>& vo : list) {
        if (vo->gameObjectRef) {
            vo->CacheLocalTransformToVo();
        }
    }
}

}  // namespace sv
