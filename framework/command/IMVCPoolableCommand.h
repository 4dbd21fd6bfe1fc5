#pragma once

#include "framework/command/IMVCCommandBody.h"

namespace sv {

// What a command pool would need of a reusable command.
class IMVCPoolableCommand {
public:
    virtual ~IMVCPoolableCommand() = default;

    virtual void Restore() = 0;
    virtual void Retain() = 0;
    virtual void Release(SequenceData sequenceData = {}) = 0;
    virtual bool retain() const = 0;
};

}  // namespace sv
