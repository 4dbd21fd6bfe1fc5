#pragma once

#include <memory>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/meta/chests/TimedChestDataService.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "game/ui/lobby/CampaignProgressBar.h"
#include "game/ui/worldmap/WorldMapLoader.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// The lobby's home section: the planet of the current level, its progress bar and the play
// button. On its first frame it opens the lobby's bars and runs the arrival: the planet, the
// new-chest animation, the chests waiting to be opened and, once, the character unlock. The
// arrival stops when the window goes, so it never writes to a gone bar or opens windows over
// another section.
class CampaignWindow : public InjectableMVCScreenView<> {
public:
    // The most frame time the new-chest animation is waited for.
    static constexpr float kChestAnimationWaitSeconds = 1.0f;
    static constexpr const char* kBattleScene = "MainScene";

    Inject<ScreenSignals> screenSignals{this};
    Inject<LoadingScreenSignals> loadingScreenSignals{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<IGlobalModel> globalModel{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<CurrencyService> currencyService{this};
    Inject<TimedChestDataService> timedChestDataService{this};

    Ref<ButtonBase> playButton;
    Ref<CampaignProgressBar> progressBar;

    CampaignWindow() = default;
    CampaignWindow(const CampaignWindow& other);

    void OnPlay();
    void OnMapDrag(float deltaX, float deltaY);
    void OnMapEndDrag();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The planet published while the world map's scene is loaded; none away from the lobby,
    // where the window then does nothing.
    static Ref<WorldMapLoader> PublishedPlanet();
    Task<> Arrival(CancellationToken token);

    Ref<WorldMapLoader> worldMapLoader;
    ButtonHook play_;
    std::unique_ptr<CancellationTokenSource> arrival_;
};

}  // namespace sv
