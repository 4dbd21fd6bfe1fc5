#pragma once

#include <string>
#include <vector>

namespace sv {

// Reads the nine chest files and returns every fault as "<file>: <field path>: <problem>":
// the three chest types with a budget above 0, a value for every weighted reward, a filler
// each weight file can always give, equipment ids the equipment files define, and amounts of
// at most 1,000.
std::vector<std::string> CheckChestData();

}  // namespace sv
