#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/OpenFrom.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/utils/TimeExtensions.h"

namespace sv {

// One lobby chest slot as the chest bar shows it; a free slot is None at the minimum date.
struct TimedChestContainerData {
    std::int32_t StorageIndex = 0;
    TimedChestType Type = TimedChestType::None;
    DateTime UnlockTime = TimeExtensions::MinValue;
    bool New = false;
};

struct TimedChestLayoutData {
    std::vector<TimedChestContainerData> Chests;
};

// The slot detail window.
struct TimedChestViewWindowData {
    enum class BoxState : std::int32_t { None = 0, Opening = 1, Open = 2 };

    std::int32_t StorageIndex = 0;
    DateTime UnlockTime = TimeExtensions::MinValue;
    TimedChestType Chest = TimedChestType::None;
    BoxState State = BoxState::None;
    std::int32_t MinutesUnlock = 0;
    std::int32_t AdReduction = 0;
    std::int32_t SkipIts = 0;
    std::string ChestTitle;
};

// The chest-opening screen's parameter: the rewards are granted before it shows.
struct TimedChestOpenWindowData {
    TimedChestType Type = TimedChestType::None;
    std::int32_t SkipIts = 0;
    std::string ChestTitle;
    std::vector<ProductItem> ProductItems;
    OpenFrom From = OpenFrom::Lobby;
    bool ChestQueue = false;
};

}  // namespace sv
