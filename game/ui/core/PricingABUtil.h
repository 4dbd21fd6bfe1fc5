#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace sv {

// Shows its object only to the players of one "pricing" A/B group (a price tag of the second
// price, say); decided once, when the object is created.
class PricingABUtil : public Behaviour {
public:
    std::int32_t showIf = 0;

    void Awake() override;
};

}  // namespace sv
