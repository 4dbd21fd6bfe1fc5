#pragma once

#include <string>
#include <vector>

namespace sv {

// Loads every configuration asset (registered beforehand, with the templates, scenes and
// asset manifests they name) and checks the rules that span them: templates of the right kind
// and a pool row for every key referred to, prices and unlock rules that fit together, setups
// with registered scenes, weapons and ranks for what the data uses, a reward table. Returns
// every fault as "<file>: <field path>: <problem>", those met while loading included.
std::vector<std::string> CheckDataPack();

}  // namespace sv
