#pragma once

#include "framework/command/IMVCCommandBody.h"
#include "framework/command/MVCCommandBase.h"

namespace sv {

// The execution rule: an untyped command gets Execute(); a typed one gets the sequence data
// as its Execute arguments, in order.
class MVCCommandUtils {
public:
    static void ExecuteCommand(MVCCommandBase* command, const SequenceData& sequenceData);
    static void ExecuteCommand(MVCCommandBase* command) { ExecuteCommand(command, {}); }
};

}  // namespace sv
