#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/ioc/Signal.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// How the last level initialisation of this run went. Its failure goes to the level
// context's own report, never here.
struct LevelInitializationOutcome {
    std::int32_t levelIndex = -1;
    bool restored = false;
};

// Turns the player's progress into a running level: restores the saved level or builds a
// fresh one from configuration, then announces and starts it. A failure on the way is
// reported to analytics and answered by a recovery that still delivers a running level: an
// updated app re-places the saved base, anything else rebuilds the level from configuration.
// A failure once the level-long commands run is only reported, and a failed recovery leaves
// the store as it was and the game blocked. The failure then reaches the level context's
// launch through the context's LevelInitializationReport.
class InitializeLevelCommand : public MVCCommand<> {
public:
    static constexpr const char* kUpdateLevel = "UPDATE LEVEL";
    static constexpr const char* kUpdatedText = "Game Updated Try To Import Old Save File";
    static constexpr const char* kCriticalText = "Something went wrong while loading the game ";
    static constexpr const char* kRecoveryFailedText = "Recovery failed ";

    using Outcome = LevelInitializationOutcome;

    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IGameModel> gameModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IAnalyticsModel> analyticsModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<ISaveStore> saveStore{this};
    Inject<IIAPModel> iapModel{this};

    void Execute() override;

    static const Outcome& lastOutcome() { return outcome_; }
    static void ResetOutcome() { outcome_ = {}; }

private:
    // Fails with kUpdateLevel when an updated app finds a later level's saved progress.
    void InitializeLevel(const LevelVo& level, bool updated);
    // Stores this app's version; true when it differs from the one stored before.
    bool StoreVersion();
    // Saved progress without its level data, or whose data counts no enemies where the
    // layout has some, would count as a cleared level: it is built again instead.
    bool HasUsableSave(const LevelSetupVo& layout);
    void BuildFromConfig(const LevelVo& level, const LevelSetupVo& layout);
    void SetDropPlacements(const LevelSetupVo& layout);
    // Each start signal goes out once per initialisation, also across a recovery.
    void DispatchStartSignals();
    void DispatchOnce(std::size_t index, Signal<>& signal);

    // False when the recovery failed too: nothing of it may be kept. Either way `failure_`
    // names what the launch hears of.
    bool Recover(const std::exception& failure, const LevelVo& level);
    void TryToUpdateCurrentLevelWithCurrentVersion();
    void TryToRecover(const LevelVo& level);
    // Tells the level context's launch, when the context has a report.
    void ReportFailure() const;

    // The purchased tokens a build hands to the dispenser. A rebuild throws the failed
    // build's dispenser away, so they are put back for the new one to take.
    struct BoughtTokens {
        std::int32_t gold = 0;
        std::int32_t silver = 0;
    };
    BoughtTokens TakeStockOfBoughtTokens() const;
    void PutBackBoughtTokens() const;

    static constexpr std::size_t kStartHandlers = 2;
    std::array<bool, 4> startSignalsSent_{};
    BoughtTokens boughtTokens_;
    std::string failure_;
    static inline Outcome outcome_;
};

}  // namespace sv
