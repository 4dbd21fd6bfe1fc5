#pragma once

#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

// Opens the link tapped in the text on its object (terms, privacy) in the system browser.
class OpenHyperLinks : public UIBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace sv
