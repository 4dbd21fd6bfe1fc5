#pragma once

#include <string>

namespace sv {

class GameObject;
class Transform;

// Scene objects kept in pools by text key instead of being made and destroyed.
class IObjectPoolModel {
public:
    virtual ~IObjectPoolModel() = default;

    // Makes `count` copies of `prefab` under `key` (or adds copies to an existing pool).
    virtual void Pool(const std::string& key, const GameObject* prefab, int count) = 0;
    // An object of `key`, active; with `withParent` the caller places it and then calls its
    // OnGetFromPool itself. Null when there is no such pool.
    virtual GameObject* Get(const std::string& key, bool withParent = false) = 0;
    // An object of `key` placed under `parent` (keeping its local placement).
    virtual GameObject* Get(const std::string& key, Transform* parent) = 0;
    virtual void Return(GameObject* object) = 0;
    // Deactivates the idle objects.
    virtual void HideAll() = 0;
    virtual bool Has(const std::string& key) const = 0;
};

}  // namespace sv
