/*
 * Links the ad event bus to its one-shot callbacks: once the start-up step has run, raising a
 * close or rewarded result also fires the matching callback.
 */
#include "kit/analytics/MnEvents.h"

#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"

namespace sv {

void MnEvents::Register() {
    VantrellApp::InitAfterAssembliesLoaded().Register(true, &MnEvents::InitAfterAssembliesLoaded,
                                                      ViewCore::ConstClient, 10, false);
}

Task<> MnEvents::InitAfterAssembliesLoaded(KitObject) {
    // Add these once only: a second set would, in the same raise, fire a callback set again from
    // inside the first.
    OnClose_AppOpen().Add([](bool result) { OnClose_OpenApp_Custom().Fire(result); });
    OnClose_Interstitial().Add([](bool result) { OnClose_Interstitial_Custom().Fire(result); });
    OnClose_Rewarded().Add([](bool result) { OnClose_Rewarded_Custom().Fire(result); });
    OnResult_Rewarded().Add([](bool rewarded) { OnResult_Rewarded_Custom().Fire(rewarded); });
    return ExtTask::WaitInstant();
}

}  // namespace sv
