/*
 * Lays children along the main axis with a cursor and aligns each one separately across it. Sizes
 * are measured first, since spare room can be shared only once their total and the gaps are known.
 * The size request sums the same sizes along the main axis and takes the largest across.
 */
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    return Controls(axis) ? LayoutElement::PreferredSize(child, axis) : child.rect().size()[axis];
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const auto children = Children();
    float size = 0.0f;
    for (const RectTransform* child : children) {
        const float s = ChildSize(*child, axis);
        size = axis == mainAxis_ ? size + s : std::max(size, s);
    }
    if (axis == mainAxis_ && !children.empty()) {
        size += spacing * static_cast<float>(children.size() - 1);
    }
    return size + (axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::LayoutChildren() {
    const auto children = Children();
    if (children.empty()) {
        return;
    }
    const int main = mainAxis_;
    const int cross = 1 - main;
    const Vector2 area = Size();
    const float innerMain = area[main] - (main == 0 ? padding.horizontal() : padding.vertical());
    const float innerCross = area[cross] - (cross == 0 ? padding.horizontal() : padding.vertical());
    const float gaps = spacing * static_cast<float>(children.size() - 1);

    std::vector<float> sizes;
    float total = gaps;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, main));
        total += sizes.back();
    }
    // Not below zero, so children that overflow keep their size. With 300 inside, sizes 100 and 80
    // and spacing 10, the total is 190, the spare 110 and each share 55.
    const float spare = std::max(0.0f, innerMain - total);
    const float share = Expands(main) ? spare / static_cast<float>(children.size()) : 0.0f;
    // When expanding, the slots fill the inner length, so the alignment has no effect along this
    // axis.
    float cursor = AlignedStart(main, Expands(main) ? innerMain : total);

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float slot = sizes[i] + share;
        const float mainSize = Controls(main) ? slot : sizes[i];
        // Force-expand across works only together with control of that axis.
        const float crossSize =
            Controls(cross) && Expands(cross) ? innerCross : ChildSize(child, cross);
        Vector2 topLeft;
        Vector2 size;
        // A child that keeps its own size sits in the middle of its slot: the 100 above gets 27.5
        // on either side.
        topLeft[main] = cursor + (slot - mainSize) * 0.5f;
        topLeft[cross] = AlignedStart(cross, crossSize);
        size[main] = mainSize;
        size[cross] = crossSize;
        Place(child, topLeft, size);
        cursor += slot + spacing;
    }
}

}  // namespace sv
