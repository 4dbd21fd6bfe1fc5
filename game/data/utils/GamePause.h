#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace sv {

// The one record that writes the time scale: every pauser takes a hold under its own name
// and lets go of it; the game runs again only when no hold is left. A hold taken twice is
// still one hold.
class GamePause {
public:
    static void Hold(std::string_view owner);
    static void Release(std::string_view owner);
    static bool IsHeldBy(std::string_view owner);
    static std::size_t holdCount() { return holds().size(); }
    // Lets go of every hold (a new run of the game).
    static void Reset();

private:
    static void ApplyTimeScale();
    static std::set<std::string, std::less<>>& holds();
};

}  // namespace sv
