#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace sv {

// Where a section of a level scene begins.
class SectionStart : public Behaviour {
public:
    std::int32_t sectionIndex = 0;

    // "Section " and the index above the start, and a small ball on it.
    void OnDrawGizmos() override;
};

}  // namespace sv
