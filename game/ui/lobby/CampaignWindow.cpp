/*
 * Runs the lobby's home section from opening to teardown. Start finds the published planet, opens
 * the surrounding bars and launches Arrival, a coroutine that goes step by step through planet,
 * chests and character unlock. The two helper tasks turn a polled flag and a closing signal into
 * something it can await. A cancellation source owned by the window ties them together: OnDestroy
 * cancels it, and the waits given its token end early.
 */
#include "game/ui/lobby/CampaignWindow.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/context/MVCContext.h"
#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/OpenFrom.h"
#include "game/data/enums/SectionType.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/NewChestAnimationRequest.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"

namespace sv {
namespace {

// Over once the chest bar has played its animation, or after the wait limit of frame time.
Task<> ChestAnimation(std::shared_ptr<NewChestAnimationRequest> request, float limitSeconds,
                      CancellationToken token) {
    float waited = 0.0f;
    // The flag is tested before the first frame, so a request already finished costs no wait.
    // Otherwise frame times add up: with a limit of 1 s and frames of 0.25 s, the loop gives up
    // after four.
    while (!request->Finished && waited < limitSeconds) {
        co_await Async::NextFrame(FramePhase::Update, token);
        waited += Time::deltaTime();
    }
}

// Over when the screen of `key` has closed, whatever closed it.
Task<> PanelClosed(std::shared_ptr<ScreenSignals> signals, std::string key,
                   CancellationToken token) {
    // Shared with both callbacks below, since either may hold it beyond this coroutine's own
    // scope. Close and cancel can both arrive, hence the Try forms.
    auto closed = std::make_shared<CompletionSource<>>();
    const ListenerToken listener = signals->OnPanelClosed.AddListener(
        Signal<std::string, int>::Listener([closed, key](const std::string& panel, const int&) {
            if (panel == key) {
                closed->TrySetResult();
            }
        }));
    const CancellationTokenRegistration cancel =
        token.Register([closed] { closed->TrySetCanceled(); });
    // The cancellation is caught here only so that the listener is removed on both paths; the
    // check after the removal throws it again for the caller.
    try {
        co_await closed->GetTask();
    } catch (const OperationCanceledException&) {
    }
    signals->OnPanelClosed.RemoveListener(listener);
    if (token.IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

}  // namespace

// Written out because the unique_ptr member can't be copied. The copy takes the two scene
// references, while its injections bind to itself and its planet, tap hook and arrival start
// empty.
CampaignWindow::CampaignWindow(const CampaignWindow& other)
    : InjectableMVCScreenView<>(other),
      playButton(other.playButton),
      progressBar(other.progressBar) {}

void CampaignWindow::Awake() {
    InjectableMVCScreenView<>::Awake();
    play_.Hook(playButton, [this] { OnPlay(); });
}

void CampaignWindow::Start() {
    InjectableMVCScreenView<>::Start();
    worldMapLoader = PublishedPlanet();
    // Away from the lobby no bars open and `arrival_` stays null, which OnDestroy allows for.
    if (!worldMapLoader) {
        return;
    }
    ScreenSignalsExt::Open(*screenSignals, LobbyScreens::Settings);
    ScreenSignalsExt::Open(*screenSignals, LobbyScreens::ChestLayout);
    ScreenSignalsExt::Open(*screenSignals, LobbyScreens::OffersContainer);
    arrival_ = std::make_unique<CancellationTokenSource>();
    Arrival(arrival_->Token()).Forget();
}

// The offers container belongs to the whole lobby and stays.
void CampaignWindow::OnDestroy() {
    // Cancelled first, so that the arrival is told to stop before the screens and the base class
    // are torn down.
    if (arrival_) {
        arrival_->Cancel();
    }
    play_.Unhook();
    // The injection may not have happened, and then there is nothing to clear through.
    if (screenSignals.get()) {
        ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::Settings);
        ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::ChestLayout);
    }
    InjectableMVCScreenView<>::OnDestroy();
}

Ref<WorldMapLoader> CampaignWindow::PublishedPlanet() {
    const auto app = MVCContext::firstContext();
    InjectionBinder* shared = app ? app->crossContextBinder().get() : nullptr;
    // The binding is looked for before the instance is asked for, so a missing context or planet
    // ends in an empty reference.
    if (shared == nullptr || !shared->GetBinding<Ref<WorldMapLoader>>()) {
        return {};
    }
    return shared->GetInstance<Ref<WorldMapLoader>>();
}

void CampaignWindow::OnPlay() {
    // The lobby's screens are cleared before the switch is requested. The scene name equals
    // LoadingScreen::kBattleSet.
    ScreenSignalsExt::ClearAll(*screenSignals);
    loadingScreenSignals->SwitchScene.Dispatch(kBattleScene);
}

void CampaignWindow::OnMapDrag(float deltaX, float deltaY) {
    if (const Ref<WorldMapLoader>& loader = worldMapLoader; loader) {
        loader->ManualRotate(deltaX, deltaY);
    }
}

void CampaignWindow::OnMapEndDrag() {
    if (const Ref<WorldMapLoader>& loader = worldMapLoader; loader) {
        loader->ManualRotationEnded();
    }
}

// Every wait may outlive the window: after each one the token says whether it is still there,
// and nothing below reads the window itself once it may be gone.
Task<> CampaignWindow::Arrival(CancellationToken token) {
    // These copies live in the coroutine's frame, so later steps can use them without reading
    // members of a window that may have been destroyed during a wait.
    const Ref<WorldMapLoader> loader = worldMapLoader;
    const Ref<CampaignProgressBar> bar = progressBar;
    const auto signals = globalSignals.get();
    const auto screens = screenSignals.get();
    const auto chests = timedChestService.get();
    const auto equipment = equipmentService.get();
    const auto global = globalModel.get();
    const auto currency = currencyService.get();
    try {
        // Without a planet or bar only the spawn is skipped; the chests and the unlock still get
        // their turn.
        if (loader && bar) {
            co_await loader->Spawn(*bar, token);
        }
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // The request is shared with the signal's listeners, and setting its Finished flag ends
        // the wait. If nobody sets it, the time limit does.
        auto request = std::make_shared<NewChestAnimationRequest>();
        signals->TryNewChestAnimation.Dispatch(request);
        co_await ChestAnimation(request, kChestAnimationWaitSeconds, token);
        // This call takes no token, so a cancellation during it shows only in the check that
        // follows.
        co_await chests->CheckChestQueue(OpenFrom::Lobby);
        if (token.IsCancellationRequested() || !equipment->IsEquipmentUnlocked() ||
            global->CharacterUnlocked()) {
            co_return;
        }
        const std::string unlockKey(LobbyScreens::CharacterUnlocked);
        // Keep this ahead of Open: a listener added afterwards would miss a close that came during
        // the opening, and the wait would then end only by cancellation.
        const Task<> closed = PanelClosed(screens, unlockKey, token);
        ScreenSignalsExt::Open(*screens, unlockKey);
        co_await closed;
        // The claim is stored just after the close; another screen taking the layer is no claim.
        co_await Async::NextFrame(FramePhase::Update, token);
        // A close without a claim ends the arrival with the flag still unset, so a later arrival
        // can offer the unlock again.
        if (!global->CharacterUnlocked()) {
            co_return;
        }
        currency->ClaimProduct(
            ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Tutorial));
        // The queue is gone through a second time because a chest has just been claimed.
        co_await chests->CheckChestQueue(OpenFrom::Lobby);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // Comes last, after the token check, so a window already gone doesn't move the player to
        // another section.
        signals->ChangeSection.Dispatch(SectionType::Equipment);
    } catch (const OperationCanceledException&) {
    }
}

}  // namespace sv
