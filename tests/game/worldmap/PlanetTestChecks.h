#pragma once

// Checks shared by the planet tests of the codec, the generator and the shipped planets.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/RuntimePlanetAreaData.h"

namespace sv::testing {

// Points the engine's assets folder at `root` while it lives, then restores the old setting.
class ScopedAssetsRoot {
public:
    explicit ScopedAssetsRoot(const std::string& root) {
        if (const char* old = std::getenv("STORMVALE_ASSETS")) {
            old_ = old;
        }
        ::setenv("STORMVALE_ASSETS", root.c_str(), 1);
    }
    ~ScopedAssetsRoot() {
        if (old_) {
            ::setenv("STORMVALE_ASSETS", old_->c_str(), 1);
        } else {
            ::unsetenv("STORMVALE_ASSETS");
        }
    }
    ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
    ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

private:
    std::optional<std::string> old_;
};

// The message of the E that `run` throws, or "no error".
template <class E = PlanetFileError>
std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const E& e) {
        return e.what();
    }
    return "no error";
}

// The run-time invariants the flags rely on, for one converted area: positions match, the
// neighbour relation is symmetric, distance 0 exactly on faces touching `coast`, and every
// other face one step further than its nearest neighbour. Gives the largest distance.
inline int ExpectSoundArea(const RuntimePlanetAreaData& area,
                           const std::set<std::uint16_t>& coast) {
    const auto& faces = area.surfaceFaces;
    int furthest = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        SCOPED_TRACE("surface face " + std::to_string(i));
        EXPECT_EQ(faces[i].index, i);
        int nearest = FaceAndMetadata::kUnreachedDistance;
        for (const std::uint16_t n : faces[i].neighbours) {
            if (n >= faces.size()) {
                ADD_FAILURE() << "neighbour " << n << " past the surface";
                return furthest;
            }
            const auto& back = faces[n].neighbours;
            EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << "not symmetric";
            nearest = std::min<int>(nearest, faces[n].distanceToEdge);
        }
        const Face& f = faces[i].face;
        const bool onCoast = coast.count(f.X) || coast.count(f.Y) || coast.count(f.Z);
        EXPECT_EQ(faces[i].distanceToEdge == 0, onCoast);
        if (!onCoast) {
            EXPECT_EQ(faces[i].distanceToEdge, nearest + 1);
        }
        furthest = std::max<int>(furthest, faces[i].distanceToEdge);
    }
    return furthest;
}

}  // namespace sv::testing
