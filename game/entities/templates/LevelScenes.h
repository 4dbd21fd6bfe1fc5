#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sv {

// The battlefield scenes that level setups name by sceneName. Each holds, at its top level, a
// "Ground", a "Section_<n>" marker where each section starts and a "DropPoint_<n>" per crate
// drop; the level fills them from its setup.
void RegisterLevelScenes();
// Their names, in registration order.
std::vector<std::string> LevelSceneNames();

// Where section `index` of every battlefield starts: the setups place their sections there.
inline constexpr float kSectionSpacing = 60.0f;

}  // namespace sv
