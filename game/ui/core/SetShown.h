#pragma once

#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// Shows or hides a part of a screen: the object itself, or a component's object. A part the
// template left unset is passed over.
inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
    requires std::is_base_of_v<Component, T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

}  // namespace sv
