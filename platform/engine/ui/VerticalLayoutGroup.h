#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace sv {

// Children one under another, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace sv
