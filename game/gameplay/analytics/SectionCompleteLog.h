#pragma once

#include "game/gameplay/analytics/SectionLog.h"

namespace sv {

// The kit hears a section won only when it heard that section start; it times it itself.
class SectionCompleteLog : public SectionLog {
public:
    void Execute() override;
};

}  // namespace sv
