/*
 * Fills the claim counter and passes a count to the ad button, skipping whichever of the two is
 * unset.
 */
#include "game/ui/shop/ShopPackUsesView.h"

#include "game/data/utils/TextFormat.h"
#include "game/ui/core/AdBtnView.h"

namespace sv {

void ShopPackUsesView::SetUp(int usesLeft) {
    if (uses) {
        uses->SetText(SafeFormat(usesText, usesLeft));
    }
}

void ShopPackUsesView::SetAdBtn(int count) {
    if (adBtnView) {
        adBtnView->SetUp(count);
    }
}

}  // namespace sv
