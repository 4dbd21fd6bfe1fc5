#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

// Where a window's tiles go.
class ShopAreaView : public Behaviour {
public:
    Ref<RectTransform> area;

    void SetActive(bool active) { gameObject()->SetActive(active); }

protected:
    // A copy of the template under the area and its tile behaviour; null, with an error naming
    // the template, when either is missing.
    template <class TTile>
    TTile* InstantiateTile(const GameObject* original, const std::string& name) {
        if (original == nullptr || !area) {
            Debug::LogError("No tile template " + name);
            return nullptr;
        }
        GameObject* copy = Object::Instantiate(original, area.get());
        auto* tile = copy->GetComponent<TTile>();
        if (tile == nullptr) {
            Debug::LogError("No tile on the template " + name);
            Object::Destroy(copy);
        }
        return tile;
    }
};

}  // namespace sv
