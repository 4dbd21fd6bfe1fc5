#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// A supply crate that drops onto the battlefield and opens for its tags.
class DropBoxBuildingMono : public Behaviour {
public:
    ~DropBoxBuildingMono() override;
};

}  // namespace sv
