#pragma once

#include <memory>

#include "framework/context/MVCContext.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/DebuggerSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/gameplay/level/LevelInitializationReport.h"

namespace sv {

// The context of one level visit ("LevelContext" scene, loaded over the battle scene): the
// per-level models, the battlefield managers' mediators and the dispatch table of the whole
// level. Launching it builds the level.
class LevelContext : public MVCContext {
public:
    // The device preference that marks the one-time analytics test event as sent.
    static constexpr const char* kTestEventPreference = "tarn_test_event";

    void Launch() override;

    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<GameplaySignals> _gameplaySignals;
    std::shared_ptr<ModelSignals> _modelSignals;
    std::shared_ptr<MountSignals> _mountSignals;
    std::shared_ptr<AdSignals> _adSignals;
    std::shared_ptr<TutorialSignals> _tutorialSignals;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<IAPSignals> _iapSignals;
    std::shared_ptr<DebuggerSignals> _debuggerSignals;
    std::shared_ptr<IIAPModel> _iapModel;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
    std::shared_ptr<GlobalSignals> _globalSignals;

protected:
    void mapBindings() override;

private:
    void MapCrossContextBindings();
    void MapManagerMediators();
    // The signal rows, in the order they are made.
    void MapPlayRows();       // 1 to 16: save, mounts, combat, ranks, the level-updated chain
    void MapLevelFlowRows();  // 17 to 28: the level's life, sections, leaving
    void MapOfferRows();      // 29 to 47: tutorials, rewarded offers, strikes, guidance
    void MapServiceRows();    // 48 to 74: analytics, shop, purchases, developer options

    // Binds `signal` to the commands C, in list order (a default row until marked otherwise).
    template <class... C>
    MVCCommandBinding& Row(SignalBase& signal) {
        MVCCommandBinding& binding = commandBinder->Bind(signal);
        (binding.To<C>(), ...);
        return binding;
    }

    // A tutorial cut short by leaving a level stays queued in the shared model and would hold
    // back the next level's tutorials and every interstitial: each level starts with none.
    void EmptyTutorialQueue();
    void SendTestEventOncePerDevice();

    std::shared_ptr<LevelInitializationReport> initializationReport_ =
        std::make_shared<LevelInitializationReport>();
};

}  // namespace sv
