#pragma once

#include <vector>

#include "game/data/config/CD_Prefabs.h"

namespace sv {

// Template objects found by the components they carry.
class IPrefabModel {
public:
    virtual ~IPrefabModel() = default;

    virtual const std::vector<AssetRef<GameObject>>& prefabList() = 0;

    // The T of the first template that has one; null when none has.
    template <class T>
    T* FindPrefabOfType() {
        for (const AssetRef<GameObject>& prefab : prefabList()) {
            if (prefab) {
                if (T* found = prefab->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // The T of every template that has one, in list order.
    template <class T>
    std::vector<T*> FindPrefabsOfType() {
        std::vector<T*> found;
        for (const AssetRef<GameObject>& prefab : prefabList()) {
            if (prefab) {
                if (T* component = prefab->GetComponent<T>()) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }
};

}  // namespace sv
