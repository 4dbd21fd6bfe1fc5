#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace sv {

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

}  // namespace sv
