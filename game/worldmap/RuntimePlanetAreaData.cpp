/*
 * Counts the separate pieces of an area's surface with a depth-first walk over the neighbour
 * lists: each face no earlier walk has seen starts a new piece, and an empty surface gives 0.
 */
#include "game/worldmap/RuntimePlanetAreaData.h"

namespace sv {

int RuntimePlanetAreaData::SurfaceComponents() const {
    std::vector<bool> seen(surfaceFaces.size(), false);
    std::vector<std::size_t> stack;
    int components = 0;
    for (std::size_t start = 0; start < surfaceFaces.size(); ++start) {
        if (seen[start]) {
            continue;
        }
        ++components;
        seen[start] = true;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t face = stack.back();
            stack.pop_back();
            for (const std::uint16_t n : surfaceFaces[face].neighbours) {
                // Marking a face when it is pushed keeps it off the stack a second time.
                if (n < seen.size() && !seen[n]) {
                    seen[n] = true;
                    stack.push_back(n);
                }
            }
        }
    }
    return components;
}

}  // namespace sv
