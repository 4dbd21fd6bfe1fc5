/*
 * Resizes the fitter's own rect along the axes set to PreferredSize and leaves the others alone.
 * Canvas::UpdateTree calls FitSelf before it applies the rect, so the placement already uses the
 * new size.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

void ContentSizeFitter::FitSelf() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return;
    }
    if (horizontalFit == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                        LayoutElement::PreferredSize(*rect, 0));
    }
    if (verticalFit == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                        LayoutElement::PreferredSize(*rect, 1));
    }
}

}  // namespace sv
