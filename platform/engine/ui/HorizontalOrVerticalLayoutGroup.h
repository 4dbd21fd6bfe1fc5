#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace sv {

// Children in a row or a column, `spacing` apart. With control of a size a child gets its
// preferred size (and with force-expand the spare room, shared out); without it, the child
// keeps its own size and force-expand spreads the slots instead.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    float PreferredSize(int axis) const override;
    void LayoutChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }
    float ChildSize(const RectTransform& child, int axis) const;

    int mainAxis_;
};

}  // namespace sv
