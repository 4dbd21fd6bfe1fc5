#pragma once

#include <memory>
#include <string>

#include "kit/ads/Ad_Banner.h"
#include "kit/ads/Ad_Interstitial.h"
#include "kit/ads/Ad_Network.h"
#include "kit/ads/Ad_Rewarded.h"
#include "kit/core/ActionSortedSingle.h"
#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// The services kit's ad layer: it picks an ad network adapter, starts it once per process and
// then announces readiness. It holds one banner, one interstitial and one rewarded unit.
class MnAdvert {
public:
    // Unless the settings' initNetwork says so, the kit starts the layer itself this many
    // frames after its hook.
    static constexpr const char* kManual = "MANUAL";
    static constexpr int kKitDelayFrames = 35;

    // After `delayFrames` frames, the first call to get there starts the layer with the
    // preferred network ("NONE": no network); every later call changes nothing.
    static Task<> Init(std::string preferred, int delayFrames);

    static bool initStarted() { return initStarted_; }
    static bool initComplete() { return initComplete_; }
    static Ad_Network* selectedNetwork() { return selectedNetwork_.get(); }
    // The selected adapter's name, empty before the start.
    static std::string SelectedSDK();
    static Ad_Banner& banner();
    static Ad_Interstitial& interstitial();
    static Ad_Rewarded& rewarded();
    // The mediation adapter's start-up puts its own units in place of the base ones.
    static void ReplaceUnits(std::shared_ptr<Ad_Banner> banner,
                             std::shared_ptr<Ad_Interstitial> interstitial,
                             std::shared_ptr<Ad_Rewarded> rewarded);
    // Invoked once when the selected adapter has started.
    static ActionSortedSingle<KitObject>& OnReady();

    static void Register();
    static Task<> InitAfterSceneLoad(KitObject value);
    // Forgets the start (tests).
    static void Reset();

private:
    static inline bool initStarted_ = false;
    static inline bool initComplete_ = false;
    static inline std::shared_ptr<Ad_Network> selectedNetwork_;
};

}  // namespace sv
