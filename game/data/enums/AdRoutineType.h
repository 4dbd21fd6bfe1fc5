#pragma once

#include <cstdint>

namespace sv {

// What a quick break does around its countdown: nothing more, drop a supply box first, or
// drop one after the interstitial.
enum class AdRoutineType : std::int32_t { None = 0, BoxRoutine = 1, JustBox = 2 };

}  // namespace sv
