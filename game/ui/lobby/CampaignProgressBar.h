#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/lobby/ProgressBarPip.h"
#include "game/ui/worldmap/ICampaignProgressBar.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// The planet's areas as a row of pips between a first and a last one, under the world's and
// the current area's titles. The world map fills it when it spawns the planet.
class CampaignProgressBar : public Behaviour, public ICampaignProgressBar {
public:
    static constexpr const char* kWorldTitlePrefix = "WORLD ";

    // The inner pips in order; the one at i stands for area i + 1.
    std::vector<Ref<ProgressBarPip>> pips;
    Ref<ProgressBarPip> firstPip;
    Ref<ProgressBarPip> lastPip;
    Ref<Text> worldTitle;
    Ref<Text> areaTitle;

    void SetProgress(std::int32_t areaIdx, std::int32_t areaCount, const std::string& areaName,
                     std::int32_t worldIdx) override;
    // Inner pips past the planet's areas stay hidden.
    void SetProgress(std::int32_t areaIdx, std::int32_t areaCount);
};

}  // namespace sv
