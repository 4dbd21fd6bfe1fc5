/*
 * Fills one rarity line: its lock mark, stat text and colour, skipping missing parts.
 */
#include "game/ui/lobby/RarityStatView.h"

#include "game/ui/lobby/EquipmentVisuals.h"

namespace sv {

void RarityStatView::SetUp(const Data& line) {
    if (lockObject) {
        lockObject->SetActive(line.Locked);
    }
    SetLocalizedText(line);
    if (description) {
        // Chosen on each call, so an unlocked line drops its inactive colour.
        description->SetColor(line.Locked ? inactiveColor : activeColor);
    }
}

void RarityStatView::SetLocalizedText(const Data& line) {
    if (description) {
        description->SetText(EquipmentVisuals::StatLine(line.Stat, "+", line.Value));
    }
}

}  // namespace sv
