#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the equipment screen; its screen's behaviour comes with the screens.
class EquipmentWindow : public MVCScreenView<> {};

class EquipmentHandler : public Mediator {
public:
    Inject<EquipmentWindow*> view{this};
};

}  // namespace sv
