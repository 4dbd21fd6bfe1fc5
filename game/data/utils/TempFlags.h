#pragma once

namespace sv {

// Run-wide flags that outlive every context.
struct TempFlags {
    // A level context has launched in this run (the performance tool appears only before).
    static inline bool temp_HasGameInitOnce = false;
};

}  // namespace sv
