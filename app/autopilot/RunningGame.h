#pragma once

#include <memory>
#include <string_view>

#include "framework/context/MVCContext.h"
#include "game/core/contexts/UIContext.h"
#include "game/core/level/LevelContext.h"

namespace sv {

// Where the running game keeps what the autopilot reads: the application's context, the
// level's (while a level runs) and the UI's.
class RunningGame {
public:
    // The context of the level in play, or null between levels.
    static std::shared_ptr<LevelContext> Level();
    static std::shared_ptr<UIContext> Ui();
    static std::shared_ptr<MVCContext> App() { return MVCContext::firstContext(); }

    // What the level's context injects for T, or null when no level runs or T is not bound.
    template <class T>
    static std::shared_ptr<T> FromLevel() {
        const auto level = Level();
        if (!level || !level->injectionBinder()->GetBinding<T>()) {
            return nullptr;
        }
        return level->injectionBinder()->GetInstance<T>();
    }
    template <class T>
    static std::shared_ptr<T> FromApp() {
        const auto app = App();
        if (!app || !app->injectionBinder()->GetBinding<T>()) {
            return nullptr;
        }
        return app->injectionBinder()->GetInstance<T>();
    }
};

}  // namespace sv
