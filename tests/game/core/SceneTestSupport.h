/*
 * Steps the engine by fixed frames of a sixtieth of a second and lists the loaded scenes, so that
 * tests count frames instead of waiting on a clock.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {

inline void Frame() { Engine::Step(1.0f / 60.0f); }

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        Frame();
    }
}

// The loaded scenes' names, in load order.
inline Trace LoadedScenes() {
    Trace names;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        names.push_back(SceneManager::GetSceneAt(i).name());
    }
    return names;
}

}  // namespace sv::test
