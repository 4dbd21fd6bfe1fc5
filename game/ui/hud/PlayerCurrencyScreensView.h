#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// A second tag counter (grey, yellow, coupons and a capacity warning); no flow of the game
// opens it and no mediator serves it.
class PlayerCurrencyScreensView : public MVCScreenView<> {
public:
    Ref<Text> greyTagCount;
    Ref<Text> yellowTagCount;
    Ref<Text> videoCouponCount;
    Ref<Text> capacityWarning;
};

}  // namespace sv
