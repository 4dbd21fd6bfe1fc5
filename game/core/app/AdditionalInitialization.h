#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// Starts the services kit's ad layer on the game's preferred network at the first frame.
class AdditionalInitialization : public Behaviour {
public:
    static constexpr const char* kPreferredNetwork = "AMAZONSDK";

    void Start() override;
};

}  // namespace sv
