#pragma once

namespace sv {

// The services kit's entry for the game's bootstrap.
//   Vantrell::RegisterModules();       the earliest stage: every module hangs its hooks
//   VantrellApp::AfterAssembliesLoaded(); VantrellApp::BeforeSplashScreen();
//   VantrellApp::BeforeSceneLoad();    before the first scene loads
//   VantrellApp::AfterSceneLoad(); VantrellApp::BeforeStart(); Vantrell::InitDebugPages();
//   the frame loop, then Vantrell::Shutdown() before the process ends
class Vantrell {
public:
    static void RegisterModules();
    // The developer option pages (debug builds; nothing otherwise).
    static void InitDebugPages();
    // Stops the kit's own threads and waits for them: the worker finishes what it was given,
    // local listeners stop. The game's bootstrap calls it before the process ends.
    static void Shutdown();
    // Shuts down, then every kit module back to its state before RegisterModules (tests).
    static void Reset();
};

}  // namespace sv
