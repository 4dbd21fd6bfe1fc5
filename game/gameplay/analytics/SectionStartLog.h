#pragma once

#include "game/gameplay/analytics/SectionLog.h"

namespace sv {

// The kit hears a section's start once per section, however often the level is resumed.
class SectionStartLog : public SectionLog {
public:
    void Execute() override;
};

}  // namespace sv
