#pragma once

#include <string>
#include <vector>

namespace sv {

// Reads the five equipment definition files and returns every fault as "<file>: <field path>:
// <problem>": those of each file, and an id that stands in two files (the later file's slot
// wins).
std::vector<std::string> CheckEquipmentData();

}  // namespace sv
