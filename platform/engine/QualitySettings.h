#pragma once

namespace sv {

// Rendering quality switches the game sets at start-up.
class QualitySettings {
public:
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

private:
    static inline int vSyncCount_ = 1;
};

}  // namespace sv
