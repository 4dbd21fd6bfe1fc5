#pragma once

#include <string>

namespace sv {

// The progress of one scene load, shared with whoever follows it (the loading screen). Once
// Finished it is no longer updated; Failed tells a load that ended without its scene.
class LoadSceneResult {
public:
    bool Finished = false;
    std::string SceneName;
    // The scene hosts a context.
    bool IsContext = false;
    float CurrentProgress = 0.0f;  // 0 to 1
    bool Failed = false;
};

}  // namespace sv
