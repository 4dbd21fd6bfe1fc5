#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace sv {

// A readable picture of what is on screen, one line per active object, depth first:
//   UIRoot/Screen/Bar alpha=0.5 rect=(440,910 200x100) sprite=bar fill=0.25
// with the effective alpha, the screen rect in pixels and, where present, the text, the
// image's sprite and fill amount, and toggle and slider values. Tests assert on it.
class UITreeDump {
public:
    static std::string Dump(const GameObject& root);
    // Every root canvas, in draw order.
    static std::string DumpAll();
};

}  // namespace sv
