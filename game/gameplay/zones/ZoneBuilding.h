#pragma once

#include "game/data/enums/InteractableType.h"
#include "game/entities/interaction/IInteractable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// The pace of the service zones' tag moves: one step every this many seconds of game time.
inline constexpr float kServiceZoneStepSeconds = 0.075f;

// The building of the zone the soldier stands in, for a handler that serves one kind of zone:
// kept on entering such a zone whose object carries the building's behaviour, dropped on
// leaving any zone of that kind.
template <class T>
class ZoneBuilding {
public:
    explicit ZoneBuilding(InteractableType type) : type_(type) {}

    // The building entered, or null when the zone is not one of its kind.
    T* Enter(IInteractable& zone) {
        if (zone.interactableType() != type_) {
            return nullptr;
        }
        GameObject* object = zone.GetGameObject();
        T* building = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (building != nullptr) {
            building_ = building;
        }
        return building;
    }
    // True when the zone left was of its kind.
    bool Exit(const IInteractable& zone) {
        if (zone.interactableType() != type_) {
            return false;
        }
        building_ = nullptr;
        return true;
    }

    // Lets go of the building, wherever the soldier stands.
    void Forget() { building_ = nullptr; }

    T* get() const { return building_.get(); }
    InteractableType type() const { return type_; }

private:
    InteractableType type_;
    Ref<T> building_;
};

}  // namespace sv
