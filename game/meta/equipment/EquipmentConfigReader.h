#pragma once

#include <string_view>

#include "game/data/config/ConfigProblems.h"
#include "game/data/meta/EquipmentItemConfig.h"

namespace sv {

struct EquipmentConfigRead {
    EquipmentItemConfig config;  // empty when a fault was fatal
    FileProblems problems;
};

// Reads one equipment definition file of its resource path through the JSON reader. A
// broken file or a field of the wrong kind is fatal; an empty id, a stat the totals do not
// know and a misspelt field are warnings the game survives.
EquipmentConfigRead ReadEquipmentConfig(std::string_view path);

}  // namespace sv
