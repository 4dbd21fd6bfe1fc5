#pragma once

#include <string>

namespace sv {

// An image known by name and size; the window looks its pixels up by name.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace sv
