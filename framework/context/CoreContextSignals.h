#pragma once

#include "platform/ioc/Signal.h"

namespace sv {

// A context's own start signal, sent when it launches. Bound in each context, never shared.
class CoreContextSignals {
public:
    Signal<> Start;
};

}  // namespace sv
