#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/store/IClock.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// The app-open interstitial: back from the background, the game may cover itself with a
// splash for 2 s of real time, ask the rules again and play one interstitial with the
// placement "ApplicationPause". It runs for the whole game; a won level does not end it.
class InterOpenUpdater : public BaseUpdaterCommand {
public:
    static constexpr const char* kPlacement = "ApplicationPause";

    static inline std::optional<std::int64_t>& s_lastInterOpenShownTime =
        InterstitialFlowState::lastInterOpenShownTime;
    static inline bool& isLastInterValidInterOpen = InterstitialFlowState::interOpenInProgress;

    Inject<GlobalSignals> globalSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IClock> clock{this};

    bool CanShowInterOpen();
    void OnApplicationResumed();
    void ShowSplashLoader();
    void HideSplashLoader();

    bool isResuming() const { return resuming; }
    bool isLoaderShowing() const { return loaderShowing; }

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnLevelSuccess() override {}

private:
    void OnApplicationPause(bool paused);
    static Task<> ResumeRoutine(std::shared_ptr<InterOpenUpdater> self,
                                std::shared_ptr<CancellationTokenSource> source);

    bool resuming = false;
    bool loaderShowing = false;
    bool isPaused = false;
    bool skipNextResume = false;
    bool removed = false;
    std::shared_ptr<CancellationTokenSource> resumeCancellation;
    bool wasBannerActive = false;
};

}  // namespace sv
