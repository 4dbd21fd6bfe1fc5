#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Keeps the unit view in step with the unit model.
class UnitManagerMediator : public Mediator {};

}  // namespace sv
