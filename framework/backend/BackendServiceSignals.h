#pragma once

#include <string>

#include "platform/ioc/Signal.h"

namespace sv {

class BackendServiceSignals {
public:
    // Raised with the command of every stored answer.
    Signal<std::string> ResponseHelper;
};

}  // namespace sv
