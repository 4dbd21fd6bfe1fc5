#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Answers cluster requests from the level's enemies.
class EnemyClusterManagerMediator : public Mediator {};

}  // namespace sv
