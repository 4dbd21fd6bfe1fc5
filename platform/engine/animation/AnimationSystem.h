#pragma once

namespace sv {

// Hooks the animation pass (clip players, then animators) into the frame, once.
void EnsureAnimationSystem();

}  // namespace sv
