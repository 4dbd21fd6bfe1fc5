#pragma once

#include <functional>

namespace sv {

// A callback without arguments that dialogs carry (a cancel action, for one).
using PanelCallback = std::function<void()>;

}  // namespace sv
