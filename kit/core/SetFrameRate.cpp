/*
 * Holds one kept frame rate and pushes it to the engine again at moments when something else may
 * have changed it. Register hooks the before-start stage; that stage settles the rate, applies it,
 * and then subscribes to ad closings, resume and scene changes. Every path ends in Apply, which
 * reads the rate through Target. All of it shares one static state that Reset replaces.
 */
#include "kit/core/SetFrameRate.h"

#include <fmt/format.h>

#include "kit/analytics/MnEvents.h"
#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

struct FrameRateState {
    int displayRefreshRate = 0;
    int targetFrameRate = 0;
    bool targetRead = false;
    float timeSetFrameRate = -1.0f;
    bool watchingScenes = false;
    int activeSceneHandle = 0;
};

FrameRateState& State() {
    static FrameRateState state;
    return state;
}

// The first read copies the display's rate and later reads return the kept value, so a display
// rate reported after that does not move the target by itself. The result is a reference, so
// callers can write the kept rate through it.
int& Target() {
    FrameRateState& s = State();
    if (!s.targetRead) {
        s.targetRead = true;
        s.targetFrameRate = s.displayRefreshRate;
    }
    return s.targetFrameRate;
}

void Apply() {
    Application::SetTargetFrameRate(Target());
}

// The engine reports loads, not active-scene changes: the watcher compares the active scene
// at the start of every frame, so a change is answered at most one frame later.
void WatchActiveScene() {
    FrameRateState& s = State();
    if (!s.watchingScenes) {
        return;
    }
    const int handle = SceneManager::GetActiveScene().handle();
    if (handle != s.activeSceneHandle) {
        // Stored before the handler runs, so one scene change is answered once.
        s.activeSceneHandle = handle;
        SetFrameRate::OnActiveSceneChanged();
    }
}

void StartSceneWatcher() {
    // The static initialiser adds the loop system once per process. Later calls only turn the
    // watching back on and take the current scene as the baseline, so that scene does not count as
    // a change.
    static const bool added = [] {
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Input + 1, "kit frame rate",
                              &WatchActiveScene, [] { State().watchingScenes = false; });
        return true;
    }();
    (void)added;
    State().watchingScenes = true;
    State().activeSceneHandle = SceneManager::GetActiveScene().handle();
}

}  // namespace

void SetFrameRate::Register() {
    VantrellApp::InitBeforeStart().Register(true, &SetFrameRate::InitBeforeStart,
                                            ViewCore::ConstClient, 1, false);
}

Task<> SetFrameRate::InitBeforeStart(KitObject) {
    int& target = Target();
    if (target <= 0) {
        // The rate may have been read as 0 before the display reported one, so the display is
        // asked again. With 144 reported the target becomes 144; with nothing reported it becomes
        // 60.
        target = State().displayRefreshRate;
        if (target <= 0) {
            target = 60;
        }
    }
    Debug::Log(fmt::format("InitFrameRate:{}", target));
    Apply();
    StartSceneWatcher();
    MnEvents::OnClose_Interstitial().Add(&SetFrameRate::OnClosedAnyAdType);
    MnEvents::OnClose_Rewarded().Add(&SetFrameRate::OnClosedAnyAdType);
    VantrellApp::OnApplication_Pause().Register(true, &SetFrameRate::OnApplication_Pause,
                                                ViewCore::ConstClient, 0, false);
    co_await ExtTask::WaitInstant();
}

Task<> SetFrameRate::OnApplication_Pause(bool paused) {
    // Only a resume reapplies the rate; going into pause changes nothing.
    if (!paused) {
        Apply();
    }
    co_await Async::NextFrame();
}

void SetFrameRate::OnActiveSceneChanged() {
    Apply();
}
void SetFrameRate::OnClosedAnyAdType(bool) {
    Apply();
}

int SetFrameRate::TargetFrameRate() {
    return Target();
}

void SetFrameRate::SetTargetFrameRate(int value) {
    FrameRateState& s = State();
    const float now = Time::unscaledTime();
    // A negative time means no write was accepted yet. After one at 10.0 s, a call at 10.4 s is
    // dropped and one at 11.0 s passes this test. Dropped calls do not renew the time, and
    // unscaled time keeps the window the same while the game is paused.
    if (s.timeSetFrameRate >= 0.0f && now - s.timeSetFrameRate < 1.0f) {
        return;
    }
    if (Application::targetFrameRate() == Target()) {
        return;
    }
    Target() = value;
    Apply();
    s.timeSetFrameRate = now;
}

void SetFrameRate::SetDisplayRefreshRate(int hertz) {
    State().displayRefreshRate = hertz;
}

void SetFrameRate::Reset() {
    // This also clears the watching flag, so the loop system already added stays idle until the
    // before-start stage runs again. The engine's own rate is left as it is.
    State() = FrameRateState{};
}

}  // namespace sv
