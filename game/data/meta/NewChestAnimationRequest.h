#pragma once

namespace sv {

// Asks the chest bar to animate a new chest; it sets Finished when done.
struct NewChestAnimationRequest {
    bool Finished = false;
};

}  // namespace sv
