/*
 * Passes pointer drags on to the campaign window, first each step's movement and then the end of
 * the drag; without a campaign set both handlers do nothing.
 */
#include "game/ui/lobby/WorldMapInteractionView.h"

#include "platform/engine/ui/PointerEventData.h"

namespace sv {

void WorldMapInteractionView::OnDrag(PointerEventData& eventData) {
    if (campaign) {
        campaign->OnMapDrag(eventData.delta.x, eventData.delta.y);
    }
}

void WorldMapInteractionView::OnEndDrag(PointerEventData& /*eventData*/) {
    if (campaign) {
        campaign->OnMapEndDrag();
    }
}

}  // namespace sv
