#pragma once

#include <memory>
#include <string>

#include "kit/core/ActionSortedMulti.h"
#include "kit/core/ActionSortedSingle.h"
#include "kit/core/KitObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

// The kit's bootstrap: one ordered hook per start-up stage plus pause and focus. The game's
// bootstrap calls the stage operations in order (the earliest stage is RegisterModules in
// Vantrell.h); each raises its hook without waiting. The one persistent behaviour lives on
// "Vantrell.App" and relays pause and focus changes.
class VantrellApp : public Behaviour {
public:
    static ActionSortedSingle<KitObject>& InitAfterAssembliesLoaded();
    static ActionSortedSingle<KitObject>& InitBeforeSplashScreen();
    static ActionSortedSingle<KitObject>& InitBeforeSceneLoad();
    static ActionSortedSingle<KitObject>& InitAfterSceneLoad();
    static ActionSortedSingle<KitObject>& InitBeforeStart();
    static ActionSortedMulti<KitObject>& AppEvent();
    static ActionSortedSingle<KitObject>& InitOnStart();
    static ActionSortedSingle<bool>& OnApplication_Pause();
    static ActionSortedSingle<bool>& OnApplication_Focus();

    static void AfterAssembliesLoaded();
    static void BeforeSplashScreen();
    // Raises its hook, then makes the persistent instance.
    static void BeforeSceneLoad();
    static void AfterSceneLoad();
    static void BeforeStart();

    static void InitInstance();
    static VantrellApp* ins();

    // The game pause around a full-screen ad: time scale and sound volume to 0 and back.
    static void SetPause(bool state);
    // The sound listener's volume that SetPause silences (the engine's AudioListener).
    static float volume();
    static void SetVolume(float volume);
    static std::string platformTarget() { return "Android"; }

    // Fresh hooks and no instance (tests; the engine's objects are reset by the engine).
    static void Reset();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct Hooks;
    static Hooks& hooks();
    static std::unique_ptr<Hooks>& hooksSlot();
};

}  // namespace sv
