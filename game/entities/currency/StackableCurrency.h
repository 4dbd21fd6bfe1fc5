#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// One dog tag on the ground or in a pile; pooled under "DogTag".
class StackableCurrency : public Behaviour {
public:
    ~StackableCurrency() override;
};

}  // namespace sv
