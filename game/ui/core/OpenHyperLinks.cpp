/*
 * Finds the link under a click and opens its id as the URL, so the id in the text must itself be
 * the address. A click beside the links does nothing.
 */
#include "game/ui/core/OpenHyperLinks.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void OpenHyperLinks::OnPointerClick(PointerEventData& eventData) {
    const Text* label = GetComponent<Text>();
    if (label == nullptr) {
        return;
    }
    const int link = label->FindIntersectingLink(eventData.position);
    if (link < 0) {
        return;
    }
    Sdk::device().OpenURL(label->links()[static_cast<std::size_t>(link)].linkId);
}

}  // namespace sv
