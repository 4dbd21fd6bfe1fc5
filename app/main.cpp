// The game's executable. For now it boots the engine headless, loads an empty start scene
// and runs the frame loop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {

struct Options {
    int frames = 600;
    bool headless = true;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            options.frames = std::max(0, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    sv::SceneManager::RegisterScene("Start", [](sv::Scene) {});
    sv::SceneManager::LoadScene("Start");
    sv::Engine::StepFrames(options.frames, 60.0f);
    std::printf("stormvale: %lld frames, %.2f s of game time, scene \"%s\", headless\n",
                static_cast<long long>(sv::Time::frameCount()), sv::Time::time(),
                sv::SceneManager::GetActiveScene().name().c_str());
    return 0;
}
