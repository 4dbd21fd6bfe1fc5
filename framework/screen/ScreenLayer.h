#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// One layer of the screen root: its transform is the parent of the screens it shows.
class ScreenLayer : public Behaviour {
public:
    int childCount() const { return transform()->childCount(); }
    Transform* GetChild(int index) const { return transform()->GetChild(index); }
};

}  // namespace sv
