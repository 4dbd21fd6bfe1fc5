#pragma once

#include <memory>
#include <string>

namespace sv {

// A sound by name and length; the window synthesises a tone for it, headless plays nothing.
struct AudioClip {
    std::string name;
    float length = 1.0f;  // seconds at pitch 1
};

}  // namespace sv
