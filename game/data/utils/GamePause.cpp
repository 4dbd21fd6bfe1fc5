/*
 * Keeps a set of owner names and derives the time scale from it after each change: 0 while a name
 * is held, 1 once the set is empty.
 */
#include "game/data/utils/GamePause.h"

#include "platform/engine/Time.h"

namespace sv {

void GamePause::Hold(std::string_view owner) {
    holds().emplace(owner);
    ApplyTimeScale();
}

void GamePause::Release(std::string_view owner) {
    // Releasing a name that is not held removes nothing.
    if (const auto it = holds().find(owner); it != holds().end()) {
        holds().erase(it);
    }
    ApplyTimeScale();
}

bool GamePause::IsHeldBy(std::string_view owner) { return holds().contains(owner); }

void GamePause::Reset() {
    holds().clear();
    ApplyTimeScale();
}

void GamePause::ApplyTimeScale() { Time::SetTimeScale(holds().empty() ? 1.0f : 0.0f); }

std::set<std::string, std::less<>>& GamePause::holds() {
    static std::set<std::string, std::less<>> owners;
    return owners;
}

}  // namespace sv
