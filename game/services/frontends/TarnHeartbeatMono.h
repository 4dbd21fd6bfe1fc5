#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// The publisher SDK's heartbeat behaviour: the SDK beats by itself, so a frame adds nothing.
class TarnHeartbeatMono : public Behaviour {
public:
    void Update() override {}
};

}  // namespace sv
