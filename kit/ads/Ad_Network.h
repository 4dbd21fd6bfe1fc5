#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace sv {

// An ad network adapter of the kit's ads layer.
class Ad_Network {
public:
    virtual ~Ad_Network() = default;

    virtual std::string DefineName() const { return {}; }
    // The adapter's start-up.
    virtual Task<> Init() { co_await Task<>(); }

    int initStep = -1;
    bool hasInit = false;
};

}  // namespace sv
