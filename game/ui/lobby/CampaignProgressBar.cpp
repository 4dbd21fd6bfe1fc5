/*
 * Turns a zero-based area index into pip states: areas before it are friendly, the area itself is
 * current and later ones are enemy. The longer SetProgress writes the titles, then leaves the pips
 * to the shorter one.
 */
#include "game/ui/lobby/CampaignProgressBar.h"

#include <string>

namespace sv {
namespace {

PipState InnerState(std::int32_t area, std::int32_t areaIdx) {
    if (area == areaIdx) {
        return PipState::Current;
    }
    return area < areaIdx ? PipState::Friendly : PipState::Enemy;
}

}  // namespace

void CampaignProgressBar::SetProgress(std::int32_t areaIdx, std::int32_t areaCount,
                                      const std::string& areaName, std::int32_t worldIdx) {
    if (worldTitle) {
        worldTitle->SetText(kWorldTitlePrefix + std::to_string(worldIdx + 1));
    }
    if (areaTitle) {
        areaTitle->SetText(areaName);
    }
    SetProgress(areaIdx, areaCount);
}

void CampaignProgressBar::SetProgress(std::int32_t areaIdx, std::int32_t areaCount) {
    if (firstPip) {
        firstPip->SetPipState(areaIdx == 0 ? PipState::Current : PipState::Friendly);
    }
    for (std::size_t i = 0; i < pips.size(); ++i) {
        const Ref<ProgressBarPip>& pip = pips[i];
        if (!pip) {
            continue;
        }
        const auto position = static_cast<std::int32_t>(i);
        // The first and last pips take two of the areas. With 5 areas, positions 0 to 2 are shown
        // for areas 1 to 3; at area index 2 they read Friendly, Current, Enemy.
        const bool shown = position < areaCount - 2;
        pip->gameObject()->SetActive(shown);
        if (shown) {
            pip->SetPipState(InnerState(position + 1, areaIdx));
        }
    }
    if (lastPip) {
        lastPip->SetPipState(areaIdx == areaCount - 1 ? PipState::Current : PipState::Enemy);
    }
}

}  // namespace sv
