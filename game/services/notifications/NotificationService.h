#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// Schedules the local notifications; placed in the UI scene, whose root injects it.
class NotificationService : public Behaviour, public Injectable {};

}  // namespace sv
