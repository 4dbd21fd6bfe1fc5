#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/view/MVCPoolView.h"
#include "game/data/enums/PoolKey.h"
#include "game/entities/units/BaseEntityMono.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// Gives every building record of one kind its object in the scene, from the pools, and hands
// the record's changes to it. Buildings are listed in spawning order; the map finds a listed
// record's position without a search.
template <class T>
class BaseBuildingManagerView : public MVCPoolView {
public:
    BaseBuildingManagerView() = default;
    // A copy lists nothing.
    BaseBuildingManagerView(const BaseBuildingManagerView& other) : MVCPoolView(other) {}

    void Init() {}

    // A pooled object bound to the record and placed where the record says; null without a
    // pool or a building behaviour on the object.
    BaseEntityMono* SpawnNewBuilding(const std::shared_ptr<T>& vo) {
        const std::string key = Enum<PoolKey>::ToString(vo->poolKey);
        GameObject* object = Pool->Get(key);
        if (object == nullptr) {
            Debug::LogError("No pool for building " + vo->name + " (" + key + ")");
            return nullptr;
        }
        auto* building = object->GetComponent<BaseEntityMono>();
        if (building == nullptr) {
            Debug::LogError("Building template " + key + " has no building behaviour");
            Pool->Return(object);
            return nullptr;
        }
        vo->gameObjectRef = object;
        building->SetVo(vo);
        building->ApplyCachedTransformFromVo();
        return building;
    }

    void OnBuildingAdded(const std::shared_ptr<T>& vo) {
        if (vo == nullptr) {
            return;
        }
        if (_indexMap.contains(vo)) {
            Debug::LogWarning("Building " + vo->name + " (" + vo->id + ") is already in the scene");
            return;
        }
        BaseEntityMono* building = SpawnNewBuilding(vo);
        if (building == nullptr) {
            return;
        }
        _indexMap.emplace(vo, _buildings.size());
        _buildings.emplace_back(building);
    }

    // The new list in place of everything listed, whose objects go back to the pool.
    void OnBuildingsLoaded(const std::vector<std::shared_ptr<T>>& list) {
        ReturnAll();
        for (const auto& vo : list) {
            OnBuildingAdded(vo);
        }
    }

    void OnBuildingRemoved(const std::shared_ptr<T>& vo) {
        const std::ptrdiff_t index = vo != nullptr ? FindById(vo->id) : -1;
        if (index < 0) {
            return;
        }
        const auto position = static_cast<std::size_t>(index);
        if (BaseEntityMono* building = _buildings[position].get()) {
            Pool->Return(building->gameObject());
        }
        _indexMap.erase(vo);  // records of one id are one key
        _buildings.erase(_buildings.begin() + index);
        for (auto& entry : _indexMap) {
            if (entry.second > position) {
                --entry.second;
            }
        }
    }

    void OnBuildingUpdated(const std::shared_ptr<T>& vo) {
        if (vo == nullptr) {
            return;
        }
        const auto found = _indexMap.find(vo);
        const std::ptrdiff_t index =
            found != _indexMap.end() ? static_cast<std::ptrdiff_t>(found->second) : FindById(vo->id);
        if (index < 0) {
            return;
        }
        if (BaseEntityMono* building = _buildings[static_cast<std::size_t>(index)].get()) {
            building->OnUnitVoUpdated();
        }
    }

    // Every listed object back to the pool; the list and the map emptied.
    void ReturnAll() {
        for (const auto& building : _buildings) {
            if (building) {
                Pool->Return(building->gameObject());
            }
        }
        _buildings.clear();
        _indexMap.clear();
    }

    const std::vector<Ref<BaseEntityMono>>& buildings() const { return _buildings; }

private:
    struct IdHash {
        std::size_t operator()(const std::shared_ptr<T>& vo) const { return vo->GetHashCode(); }
    };
    struct IdEqual {
        bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const { return *a == *b; }
    };

    // The position of the first listed building whose record has `id`; -1 when none.
    std::ptrdiff_t FindById(const std::string& id) const {
        for (std::size_t i = 0; i < _buildings.size(); ++i) {
            const BaseEntityMono* building = _buildings[i].get();
            const auto vo = building != nullptr ? building->baseGameEntityVo() : nullptr;
            if (vo != nullptr && vo->id == id) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }

    std::vector<Ref<BaseEntityMono>> _buildings;
    std::unordered_map<std::shared_ptr<T>, std::size_t, IdHash, IdEqual> _indexMap;
};

}  // namespace sv
