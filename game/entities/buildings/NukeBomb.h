#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class VirtualCamera;

// The falling nuke, as the launch command flies it: the camera that follows it down and the
// radius of its blast.
class NukeBomb : public Behaviour {
public:
    Ref<VirtualCamera> bombCamera;
    float nukeRadius = 30.0f;
};

}  // namespace sv
