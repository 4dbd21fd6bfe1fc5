#pragma once

#include "game/ui/lobby/CampaignWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace sv {

// The area over the planet: a drag turns the planet by each step's movement, its end lets go.
class WorldMapInteractionView : public Behaviour, public IDragHandler, public IEndDragHandler {
public:
    Ref<CampaignWindow> campaign;

    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
};

}  // namespace sv
