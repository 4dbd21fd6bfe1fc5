/*
 * Finds how large an object wants to be from its first enabled source: element, group, text, then
 * sprite, else 0. A nested row or column that controls its children's size asks them through the
 * same function, so sizes build up from the innermost objects.
 */
#include "platform/engine/ui/LayoutElement.h"

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sv {

float LayoutElement::PreferredSize(const RectTransform& rect, int axis) {
    const GameObject& go = *rect.gameObject();
    if (const auto* element = go.GetComponent<LayoutElement>(); element && element->enabled()) {
        const float set = axis == 0 ? element->preferredWidth : element->preferredHeight;
        // A negative value falls through for this axis alone, so the width can be set here while
        // the height comes from the text.
        if (set >= 0.0f) {
            return set;
        }
    }
    if (const auto* group = go.GetComponent<LayoutGroup>(); group && group->enabled()) {
        return group->PreferredSize(axis);
    }
    if (const auto* text = go.GetComponent<Text>(); text && text->enabled()) {
        return text->preferredSize()[axis];
    }
    if (const auto* image = go.GetComponent<Image>();
        image && image->enabled() && image->sprite()) {
        return image->sprite()->size[axis];
    }
    return 0.0f;
}

bool LayoutElement::TakesPart(const RectTransform& rect) {
    const auto* element = rect.gameObject()->GetComponent<LayoutElement>();
    // A disabled element does not keep its object out.
    return element == nullptr || !element->enabled() || !element->ignoreLayout;
}

}  // namespace sv
