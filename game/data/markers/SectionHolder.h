#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace sv {

// Groups the objects of one section of a level scene.
class SectionHolder : public Behaviour {
public:
    std::int32_t sectionId = 0;
};

}  // namespace sv
