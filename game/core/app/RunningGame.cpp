/*
 * Both lookups find a root object by name through FindRoot, then cast its current context, so a
 * missing root or a context of another type gives null.
 */
#include "game/core/app/RunningGame.h"

#include "game/core/contexts/UIRoot.h"
#include "game/core/level/LevelRoot.h"

namespace sv {

std::shared_ptr<LevelContext> RunningGame::Level() {
    auto* root = FindRoot<LevelRoot>("LevelRoot");
    return root != nullptr ? std::dynamic_pointer_cast<LevelContext>(root->currentContext()) : nullptr;
}

std::shared_ptr<UIContext> RunningGame::Ui() {
    auto* root = FindRoot<UIRoot>("UIRoot");
    return root != nullptr ? std::dynamic_pointer_cast<UIContext>(root->currentContext()) : nullptr;
}

}  // namespace sv
