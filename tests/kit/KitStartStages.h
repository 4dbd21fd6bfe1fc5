#pragma once

#include "kit/Vantrell.h"
#include "kit/core/VantrellApp.h"

namespace sv::test {

// The kit's start-up stages one after another, as a test runs them with no scene in between;
// the caller steps the frames the after-scene-load hook needs.
inline void RunKitStartStages() {
    Vantrell::RegisterModules();
    VantrellApp::AfterAssembliesLoaded();
    VantrellApp::BeforeSplashScreen();
    VantrellApp::BeforeSceneLoad();
    VantrellApp::AfterSceneLoad();
    VantrellApp::BeforeStart();
}

}  // namespace sv::test
