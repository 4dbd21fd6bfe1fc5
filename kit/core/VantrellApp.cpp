/*
 * Raises the kit's start-up hooks in stages and keeps the one behaviour that passes engine
 * messages on to hooks. Modules register on a hook through its accessor, and a stage call later
 * invokes it and drops the task without waiting. The hooks, the instance and the values saved by
 * SetPause live together in one Hooks object, so Reset replaces them in one step. A module must
 * register before its stage is raised to be part of that call.
 */
#include "kit/core/VantrellApp.h"

#include "kit/core/Common.h"
#include "kit/core/ExtTask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"

namespace sv {

struct VantrellApp::Hooks {
    ActionSortedSingle<KitObject> initAfterAssembliesLoaded{KitObject()};
    ActionSortedSingle<KitObject> initBeforeSplashScreen{KitObject()};
    ActionSortedSingle<KitObject> initBeforeSceneLoad{KitObject()};
    ActionSortedSingle<KitObject> initAfterSceneLoad{KitObject()};
    ActionSortedSingle<KitObject> initBeforeStart{KitObject()};
    ActionSortedMulti<KitObject> appEvent{KitObject()};
    Ref<VantrellApp> ins;
    ActionSortedSingle<KitObject> initOnStart{KitObject()};
    ActionSortedSingle<bool> onApplicationPause{false};
    ActionSortedSingle<bool> onApplicationFocus{true};
    float oldTimeScale = 1.0f;
    float oldVolume = 1.0f;
};

// The object sits behind a pointer so that Reset can swap it whole. References taken from the
// accessors before a Reset are then dangling, so callers should fetch a hook anew and not store
// it.
std::unique_ptr<VantrellApp::Hooks>& VantrellApp::hooksSlot() {
    static std::unique_ptr<Hooks> slot = std::make_unique<Hooks>();
    return slot;
}

VantrellApp::Hooks& VantrellApp::hooks() {
    return *hooksSlot();
}

ActionSortedSingle<KitObject>& VantrellApp::InitAfterAssembliesLoaded() {
    return hooks().initAfterAssembliesLoaded;
}
ActionSortedSingle<KitObject>& VantrellApp::InitBeforeSplashScreen() {
    return hooks().initBeforeSplashScreen;
}
ActionSortedSingle<KitObject>& VantrellApp::InitBeforeSceneLoad() {
    return hooks().initBeforeSceneLoad;
}
ActionSortedSingle<KitObject>& VantrellApp::InitAfterSceneLoad() {
    return hooks().initAfterSceneLoad;
}
ActionSortedSingle<KitObject>& VantrellApp::InitBeforeStart() {
    return hooks().initBeforeStart;
}
ActionSortedMulti<KitObject>& VantrellApp::AppEvent() {
    return hooks().appEvent;
}
ActionSortedSingle<KitObject>& VantrellApp::InitOnStart() {
    return hooks().initOnStart;
}
ActionSortedSingle<bool>& VantrellApp::OnApplication_Pause() {
    return hooks().onApplicationPause;
}
ActionSortedSingle<bool>& VantrellApp::OnApplication_Focus() {
    return hooks().onApplicationFocus;
}

void VantrellApp::AfterAssembliesLoaded() {
    // The hook is invoked here, but its task is not awaited, so this returns while asynchronous
    // handlers may still be running. The other stages work the same way, and a later stage can
    // begin before an earlier one's handlers have finished.
    ExtTask::Skip(InitAfterAssembliesLoaded().Invoke(nullptr));
}
void VantrellApp::BeforeSplashScreen() {
    ExtTask::Skip(InitBeforeSplashScreen().Invoke(nullptr));
}
void VantrellApp::BeforeSceneLoad() {
    ExtTask::Skip(InitBeforeSceneLoad().Invoke(nullptr));
    InitInstance();
}
void VantrellApp::AfterSceneLoad() {
    ExtTask::Skip(InitAfterSceneLoad().Invoke(nullptr));
}
void VantrellApp::BeforeStart() {
    ExtTask::Skip(InitBeforeStart().Invoke(nullptr));
}

void VantrellApp::InitInstance() {
    Hooks& h = hooks();
    // A repeated call keeps the existing instance and its saved pause values.
    if (h.ins) {
        return;
    }
    GameObject* object = GameObject::Create("Vantrell.App");
    // Kept inactive so that Awake does not run inside AddComponent, while the instance is still
    // unset and the new component would take itself for a duplicate.
    object->SetActive(false);
    Object::DontDestroyOnLoad(object);
    h.ins = Ref<VantrellApp>(object->AddComponent<VantrellApp>());
    // Active only now, so the kit's own instance passes the duplicate test in Awake.
    object->SetActive(true);
    h.oldTimeScale = 1.0f;
    h.oldVolume = 1.0f;
}

VantrellApp* VantrellApp::ins() {
    return hooks().ins.get();
}

void VantrellApp::Awake() {
    // A second copy removes its whole object at once, before it could raise the start, pause and
    // focus hooks a second time.
    if (hooks().ins.get() != this) {
        Object::DestroyImmediate(gameObject());
    }
}

void VantrellApp::Start() {
    // This hook is raised by the engine starting the instance, not by a stage call, so it needs
    // InitInstance to have run.
    ExtTask::Skip(InitOnStart().Invoke(nullptr));
}

void VantrellApp::OnApplicationPause(bool paused) {
    ExtTask::Skip(OnApplication_Pause().Invoke(paused));
}

void VantrellApp::OnApplicationFocus(bool focused) {
    ExtTask::Skip(OnApplication_Focus().Invoke(focused));
}

void VantrellApp::OnApplicationQuit() {
#ifndef NDEBUG
    Common::OnApplicationQuit();
#endif
}

void VantrellApp::SetPause(bool state) {
    Hooks& h = hooks();
    if (state) {
        // A zero is not saved, so pausing twice keeps the values from before the first pause. With
        // scale 1.5 and volume 0.8, the first call saves both and sets 0, and the second saves
        // nothing. Scale and volume are tested apart, as either may be zero alone.
        if (Time::timeScale() != 0.0f) {
            h.oldTimeScale = Time::timeScale();
        }
        if (AudioListener::volume() != 0.0f) {
            h.oldVolume = AudioListener::volume();
        }
        Time::SetTimeScale(0.0f);
        AudioListener::SetVolume(0.0f);
        return;
    }
    // A saved zero means there is nothing to restore, so that value is left alone.
    if (h.oldTimeScale != 0.0f) {
        Time::SetTimeScale(h.oldTimeScale);
    }
    if (h.oldVolume != 0.0f) {
        AudioListener::SetVolume(h.oldVolume);
    }
    // Clearing the saved values makes a second resume do nothing: after 1.5 is restored, a scale
    // the game sets later is not overwritten by another resume.
    h.oldTimeScale = 0.0f;
    h.oldVolume = 0.0f;
}

float VantrellApp::volume() {
    return AudioListener::volume();
}
void VantrellApp::SetVolume(float volume) {
    AudioListener::SetVolume(volume);
}

void VantrellApp::Reset() {
    // Registrations are lost with the old hooks, so modules must register again before the stages
    // are raised anew.
    hooksSlot() = std::make_unique<Hooks>();
}

}  // namespace sv
