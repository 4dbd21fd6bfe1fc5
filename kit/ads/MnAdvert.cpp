/*
 * Drives the ad layer's start: the scene-load hook launches Init, which waits, picks an adapter,
 * awaits its start and then invokes OnReady. The units and the OnReady event share one lazily
 * built static, while the start flags and the adapter are class statics. Don't keep references
 * from the unit getters, since ReplaceUnits and Reset swap the pointers behind them.
 */
#include "kit/ads/MnAdvert.h"

#include "kit/ads/MnAdvertFallback.h"
#include "kit/ads/MnMediationSdk.h"
#include "kit/analytics/Analytics.h"
#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

struct Units {
    std::shared_ptr<Ad_Banner> banner = std::make_shared<Ad_Banner>();
    std::shared_ptr<Ad_Interstitial> interstitial = std::make_shared<Ad_Interstitial>();
    std::shared_ptr<Ad_Rewarded> rewarded = std::make_shared<Ad_Rewarded>();
    ActionSortedSingle<KitObject> onReady;
};

Units& TheUnits() {
    static Units units;
    return units;
}

}  // namespace

Ad_Banner& MnAdvert::banner() { return *TheUnits().banner; }
Ad_Interstitial& MnAdvert::interstitial() { return *TheUnits().interstitial; }
Ad_Rewarded& MnAdvert::rewarded() { return *TheUnits().rewarded; }

void MnAdvert::ReplaceUnits(std::shared_ptr<Ad_Banner> banner,
                            std::shared_ptr<Ad_Interstitial> interstitial,
                            std::shared_ptr<Ad_Rewarded> rewarded) {
    // onReady is left alone, so handlers registered before the swap stay registered.
    Units& units = TheUnits();
    units.banner = std::move(banner);
    units.interstitial = std::move(interstitial);
    units.rewarded = std::move(rewarded);
}
ActionSortedSingle<KitObject>& MnAdvert::OnReady() { return TheUnits().onReady; }

std::string MnAdvert::SelectedSDK() {
    return selectedNetwork_ ? selectedNetwork_->DefineName() : std::string();
}

void MnAdvert::Register() {
    VantrellApp::InitAfterSceneLoad().Register(true, &MnAdvert::InitAfterSceneLoad,
                                               ViewCore::ConstClient, 1, false);
}

Task<> MnAdvert::InitAfterSceneLoad(KitObject) {
    const VantrellSettings* settings = VantrellSettings::ins();
    // Without settings the name is empty, which is not kManual, so the layer still starts, with
    // the mediation adapter.
    const std::string network = settings != nullptr ? settings->initNetwork : std::string();
    if (network != kManual) {
        Init(network, kKitDelayFrames).Forget();
    }
    co_await ExtTask::WaitInstant();
}

Task<> MnAdvert::Init(std::string preferred, int delayFrames) {
    co_await ExtTask::WaitFrames(delayFrames);
    // Tested after the wait, so the call whose frames run out first decides the network: one with
    // 10 frames beats the hook's 35 if both begin together.
    if (initStarted_) {
        co_return;
    }
    initStarted_ = true;
    Debug::Log("MnAdvert:Init:" + preferred);
    if (!selectedNetwork_) {
        if (preferred == MnAdvertFallback::kName) {
            selectedNetwork_ = std::make_shared<MnAdvertFallback>();
        } else {
            selectedNetwork_ = std::make_shared<MnMediationSdk>();
        }
    }
    Analytics::LogEvent("admanager_setup");
    Debug::Log("MnAdvert:SelectedSDK:" + SelectedSDK());
    // This copy keeps the adapter alive across the await even if Reset drops selectedNetwork_
    // meanwhile.
    const std::shared_ptr<Ad_Network> network = selectedNetwork_;
    co_await network->Init();
    Debug::Log("MnAdvert:Init:End");
    // Set before the invoke, so OnReady handlers already see initComplete() as true.
    initComplete_ = true;
    OnReady().Invoke(KitObject{}, ViewCore::ConstClient).Forget();
}

void MnAdvert::Reset() {
    initStarted_ = false;
    initComplete_ = false;
    selectedNetwork_.reset();
    TheUnits() = Units{};
}

}  // namespace sv
