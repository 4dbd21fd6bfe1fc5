// Loads one planet file and exits: scripts/bench times this whole process against
// `brotli -d` on the same file, so start-up, reading and decoding are all counted.
#include <cstdio>
#include <exception>

#include "game/worldmap/SerializedWorldMap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: planet_load <planet file>\n");
        return 2;
    }
    try {
        const auto record = sv::SerializedWorldMap::LoadFromFile(argv[1]);
        return record && record->vertices ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "planet_load: %s\n", e.what());
        return 1;
    }
}
