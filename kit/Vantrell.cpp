/*
 * Wires the kit's modules into the app's start-up stages and takes them down again.
 * RegisterModules lets the modules hang their hooks and must come before the VantrellApp stages
 * that run them. Shutdown stops the listeners and the worker thread, while Reset goes further and
 * clears module state held in statics, so a test can begin again from RegisterModules. The debug
 * pages exist just in builds without NDEBUG.
 */
#include "kit/Vantrell.h"

#include "kit/ads/MnAdvert.h"
#include "kit/ads/MnTracking.h"
#include "kit/analytics/ABTestPanel.h"
#include "kit/analytics/Analytics.h"
#include "kit/analytics/AnalyticsParameters.h"
#include "kit/analytics/AutomaticEvents.h"
#include "kit/analytics/MachineLearning.h"
#include "kit/analytics/MnEvents.h"
#include "kit/analytics/SROptionsVantrell.h"
#include "kit/core/Common.h"
#include "kit/core/DevicePrefs.h"
#include "kit/core/ExtTask.h"
#include "kit/core/Helper.h"
#include "kit/core/HttpListenerTask.h"
#include "kit/core/KitLog.h"
#include "kit/core/KitServices.h"
#include "kit/core/MnThread.h"
#include "kit/core/SROptionsVantrellCore.h"
#include "kit/core/SetFrameRate.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "kit/notifications/MnNotification.h"
#include "kit/notifications/RatePopup.h"
#include "platform/sdk/OptionsConsole.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// The app-analytics adapter stands for an outside service: its start only yields a frame.
Task<> AppAnalyticsStart(KitObject) {
    co_await Async::NextFrame();
}

}  // namespace

// Registration comes first in the bootstrap: a hook hung after its stage has run would miss it.
void Vantrell::RegisterModules() {
    Helper::Register();
    VantrellApp::InitAfterSceneLoad().Register(true, &AppAnalyticsStart, ViewCore::ConstClient, -20,
                                               false);
    AnalyticsParameters::Register();
    Analytics::Register();
    MnThread::Register();
    MachineLearning::Register();
    SetFrameRate::Register();
    MnEvents::Register();
    AutomaticEvents::Register();
    MnNotification::Register();
    MnAdvert::Register();
    RatePopup::RegisterTemplate();
}

// With NDEBUG defined the body is empty, so the bootstrap can call this without a check of its
// own.
void Vantrell::InitDebugPages() {
#ifndef NDEBUG
    SROptionsVantrellCore::Init();
    SROptionsVantrell::Init();
#endif
}

void Vantrell::Shutdown() {
    // Listeners stop before the worker is shut down and finishes its remaining work.
    HttpListenerTask::StopAll();
    MnThread::Shutdown();
}

void Vantrell::Reset() {
    // Threads must be stopped before the state below is cleared, or they could still use it
    // meanwhile.
    Shutdown();
    VantrellApp::Reset();
    MnThread::Reset();
    ExtTask::Reset();
    Helper::Reset();
    SetFrameRate::Reset();
    MnEvents::Reset();
    MnNotification::Reset();
    MnAdvert::Reset();
    MnTracking::Reset();
    Analytics::Reset();
    AnalyticsParameters::Reset();
    MachineLearning::Reset();
    DevicePrefs::Reset();
    VantrellSettings::Reset();
    KitLog::Reset();
    OptionsConsole::Reset();
#ifndef NDEBUG
    ABTestPanel::Hide();
    SROptionsVantrellCore::Reset();
    Common::Reset();
#endif
}

}  // namespace sv
