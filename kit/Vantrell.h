#pragma once

namespace sv {

// The services kit's entry for the game's bootstrap.
//   Vantrell::RegisterModules();       the earliest stage: every module hangs its hooks
//   VantrellApp::AfterAssembliesLoaded(); VantrellApp::BeforeSplashScreen();
//   VantrellApp::BeforeSceneLoad();    before the first scene loads
//   VantrellApp::AfterSceneLoad(); VantrellApp::BeforeStart(); Vantrell::InitDebugPages();
class Vantrell {
public:
    static void RegisterModules();
    // The developer option pages (debug builds; nothing otherwise).
    static void InitDebugPages();
    // Every kit module back to its state before RegisterModules (tests).
    static void Reset();
};

}  // namespace sv
