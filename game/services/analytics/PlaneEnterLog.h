#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Run when the player boards the airport's plane; it does nothing until its behaviour is built.
class PlaneEnterLog : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
