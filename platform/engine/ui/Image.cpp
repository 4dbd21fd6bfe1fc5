/*
 * Reads the sprite's name and size when there is one, and clamps the fill.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/ui/RectTransform.h"

namespace sv {

std::string Image::spriteName() const {
    return sprite_ != nullptr ? sprite_->name : "None";
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite_ == nullptr || rect == nullptr) {
        return;
    }
    // Anchors brought to one point make the size delta the full size; apart, they would add a
    // share of the parent's.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite_->size);
}

}  // namespace sv
