#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

// Where a window's tiles go.
class ShopAreaView : public Behaviour {
public:
    Ref<RectTransform> area;

    void SetActive(bool active) { gameObject()->SetActive(active); }
};

}  // namespace sv
