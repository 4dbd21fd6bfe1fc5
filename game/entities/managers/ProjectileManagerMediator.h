#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Spawns projectiles on fire requests and resolves their hits.
class ProjectileManagerMediator : public Mediator {};

}  // namespace sv
