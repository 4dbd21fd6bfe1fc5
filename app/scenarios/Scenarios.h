#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace sv {

// `stormvale --headless --scenario NAME [--seed N]`: plays the named battle from the data pack to
// its end on `seed` and prints its one line to `out` ("skirmish: winner team T, deaths D, last
// death frame F, shots S"), returning 0; an unknown name, a broken scenario file or a battle that
// does not end prints the reason to `err` and returns 1. The data pack must be registered.
int RunScenario(std::string_view name, std::uint64_t seed, std::ostream& out, std::ostream& err);

}  // namespace sv
