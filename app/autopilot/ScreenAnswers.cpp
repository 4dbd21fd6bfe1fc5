/*
 * Queues the requests to open a panel as they are raised and answers them later by dispatching
 * game signals. The listener only stores; AnswerPending, called from outside, empties the queue
 * and passes each request to Answer, which picks the response by panel key.
 */
#include "app/autopilot/ScreenAnswers.h"

#include <any>
#include <utility>

#include "game/core/app/RunningGame.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "platform/engine/Ref.h"

namespace sv {
namespace {

// The unit choice's first unit is free: taking it closes the window and the game runs again.
void TakeTheFirstUnit(const OpenNormalPanelArgs& request, ScreenSignals& screens) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // The reference inside is tested too, as it may be empty.
    if (const auto* building = std::any_cast<Ref<SpawnerHqBuildingMono>>(&request.PanelParam);
        building != nullptr && *building) {
        (*building)->UpdateUnitData(0);
    }
    // The window is cleared and the pause lifted even when no building came with the request.
    ScreenSignalsExt::Clear(screens, GameScreens::BuildingUpgrade);
    if (const auto ui = RunningGame::Ui(); ui && ui->uiSignals) {
        ui->uiSignals->PauseGame.Dispatch(false);
    }
}

}  // namespace

// Looked up once, here: if the application has no ScreenSignals bound yet, this object never
// receives a request.
ScreenAnswers::ScreenAnswers() : signals_(RunningGame::FromApp<ScreenSignals>()) {
    if (signals_) {
        token_ = signals_->OpenPanel.AddListener(
            [this](const OpenNormalPanelArgs& request) { pending_.push_back(request); });
    }
}

ScreenAnswers::~ScreenAnswers() {
    if (signals_) {
        signals_->OpenPanel.RemoveListener(token_);
    }
}

void ScreenAnswers::AnswerPending() {
    // An answer may ask for the next screen: that one waits for the next frame.
    for (const OpenNormalPanelArgs& request : std::exchange(pending_, {})) {
        Answer(request);
    }
}

void ScreenAnswers::Answer(const OpenNormalPanelArgs& request) {
    const auto gameplay = RunningGame::FromLevel<GameplaySignals>();
    // Without a level the request is dropped; it has already left the queue and is not tried
    // again.
    if (!gameplay) {
        return;
    }
    const std::string& key = request.PanelKey;
    if (key == GameScreens::ChargeButton) {
        gameplay->StartCombat.Dispatch();
    } else if (key == GameScreens::BuildingUpgrade) {
        // Fetched anew because Answer is static and cannot reach signals_.
        if (const auto screens = RunningGame::FromApp<ScreenSignals>()) {
            TakeTheFirstUnit(request, *screens);
        }
    } else if (key == GameScreens::HealthRewarded) {
        gameplay->OnRewardedHealthSkip.Dispatch();
    } else if (key == GameScreens::LevelCompleted) {
        gameplay->CalculateEnemyClusters.Dispatch();
        if (const auto level = RunningGame::FromLevel<LevelSignals>()) {
            level->OnSectionComplete.Dispatch();
        }
    }
}

}  // namespace sv
