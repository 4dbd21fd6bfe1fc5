/*
 * Turns ad events into stored counters: Register hooks a start-up step that attaches the handlers,
 * and those for interstitial and rewarded ads pass a key to Count. Handlers that receive a flag
 * count only when it is true.
 */
#include "kit/analytics/AutomaticEvents.h"

#include "kit/analytics/MnEvents.h"
#include "kit/core/DevicePrefs.h"
#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"

namespace sv {

void AutomaticEvents::Register() {
    VantrellApp::InitAfterAssembliesLoaded().Register(
        true, &AutomaticEvents::InitAfterAssembliesLoaded, ViewCore::ConstClient, 10, false);
}

Task<> AutomaticEvents::InitAfterAssembliesLoaded(KitObject) {
    MnEvents::OnStart_Interstitial().Add([] { Count(kWatchInter); });
    // A close reported with false adds nothing, so the close counter can stay below the start
    // counter.
    MnEvents::OnClose_Interstitial().Add([](bool shown) {
        if (shown) {
            Count(kCloseInter);
        }
    });
    MnEvents::OnClick_Interstitial().Add([] { Count(kClickInter); });
    MnEvents::OnStart_Rewarded().Add([] { Count(kStartRewarded); });
    MnEvents::OnClose_Rewarded().Add([](bool shown) {
        if (shown) {
            Count(kCloseRewarded);
        }
    });
    MnEvents::OnClick_Rewarded().Add([] { Count(kClickRewarded); });
    MnEvents::OnResult_Rewarded().Add([](bool rewarded) {
        if (rewarded) {
            Count(kWatchRewarded);
        }
    });
    // Heard, counted by nobody.
    MnEvents::OnVisible_Banner().Add([](bool) {});
    return ExtTask::WaitInstant();
}

void AutomaticEvents::Count(std::string_view key) {
    // A key not yet stored reads as 0, so its first event writes 1.
    DevicePrefs::SetInt(key, DevicePrefs::GetInt(key, 0) + 1);
}

}  // namespace sv
