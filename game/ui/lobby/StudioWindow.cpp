/*
 * Dresses the soldier by the loaded level index and then shows him; a negative index becomes 0
 * before the cast, which would otherwise turn it into a huge number.
 */
#include "game/ui/lobby/StudioWindow.h"

#include <algorithm>
#include <cstddef>

namespace sv {

void StudioWindow::Initialize() {
    if (!CharacterView) {
        return;
    }
    const auto finished = std::max(playerModel->loadLevelIndex(), 0);
    CharacterView->SetCharacter(static_cast<std::size_t>(finished));
    CharacterView->SetActive(true);
}

}  // namespace sv
