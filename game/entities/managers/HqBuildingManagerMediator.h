#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Refreshes a building's view when its record changes.
class HqBuildingManagerMediator : public Mediator {};

}  // namespace sv
