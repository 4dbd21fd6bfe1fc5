#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// Lets go of its children once, when created, so each becomes a top-level object.
class SetChildsParentNull : public Behaviour {
public:
    void Awake() override;
};

}  // namespace sv
