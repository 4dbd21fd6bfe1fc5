#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class CombatUnit;
class Disc;

// A ring under a unit that closes as the unit loses health, kept flat towards the sky.
class HealthDisc : public Behaviour {
public:
    Ref<Disc> disc;
    Ref<CombatUnit> combatUnit;

    void Update() override;
};

}  // namespace sv
