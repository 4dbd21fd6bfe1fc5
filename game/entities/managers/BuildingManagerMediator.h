#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Places and removes those buildings as the building model changes.
class BuildingManagerMediator : public Mediator {};

}  // namespace sv
