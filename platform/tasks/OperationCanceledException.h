#pragma once

#include <stdexcept>

namespace sv {

// Thrown into an awaiter when the task it waits on ended cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace sv
