#pragma once

#include <vector>

#include "framework/screen/ScreenLayer.h"
#include "framework/view/MVCView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sv {

// The screen root's view on the user-interface canvas. Its mediator fills `Layers` when it
// registers: the active ScreenLayer objects at and below the manager, in hierarchy order.
class ScreenManager : public MVCView {
public:
    std::vector<Ref<ScreenLayer>> Layers;
    // A splash overlay shown until someone asks to close it; may be unset.
    Ref<Transform> SplashScreen;
};

}  // namespace sv
