// The game's executable. For now it boots the engine headless and runs an empty world.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/Engine.h"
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
    sv::Engine::StepFrames(options.frames, 60.0f);
    std::printf("stormvale: %lld frames, %.2f s of game time, headless\n",
                static_cast<long long>(sv::Time::frameCount()), sv::Time::time());
    return 0;
}
