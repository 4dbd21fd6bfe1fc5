#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// Marks the starter-pack promoter's template, so it can be found among the level's templates.
class StarterPackPromoterGameObject : public Behaviour {};

}  // namespace sv
