#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Switches the cameras on the camera signals.
class CameraManagerMediator : public Mediator {};

}  // namespace sv
