/*
 * Passes the sequence data to the command's InvokeWork and ignores a null command.
 */
#include "framework/command/MVCCommandUtils.h"

namespace sv {

void MVCCommandUtils::ExecuteCommand(MVCCommandBase* command, const SequenceData& sequenceData) {
    if (command != nullptr) {
        command->InvokeWork(sequenceData);
    }
}

}  // namespace sv
