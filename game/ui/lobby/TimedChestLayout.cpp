/*
 * Fills the row of chest slots from the chest service and carries their clicks back to it. The
 * handler fetches the layout data and hands it to the view, which passes one entry to each
 * container; clicks travel the other way through callbacks set in Awake and OnRegister. Two global
 * signals drive it later: one redraws the slots, the other plays the queued spawn animations and
 * marks its request finished.
 */
#include "game/ui/lobby/TimedChestLayout.h"

#include <algorithm>
#include <utility>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/OpenFrom.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"

namespace sv {

void TimedChestLayout::Awake() {
    MVCScreenView<>::Awake();
    for (const Ref<TimedChestContainer>& chest : chests) {
        if (chest) {
            chest->OpenChest = [this](TimedChestType type, std::int32_t slot) {
                OpenChest(type, slot);
            };
            chest->OpenWindow = [this](std::int32_t slot) { OpenWindow(slot); };
            chest->LocalNow = [this] { return LocalNow ? LocalNow() : DateTime{}; };
        }
    }
}

void TimedChestLayout::OnDestroy() {
    // The callbacks hold a plain pointer to this layout, so they are emptied before it goes; a
    // container that outlives it then finds nothing to call.
    for (const Ref<TimedChestContainer>& chest : chests) {
        if (chest) {
            chest->OpenChest = nullptr;
            chest->OpenWindow = nullptr;
            chest->LocalNow = nullptr;
        }
    }
    MVCScreenView<>::OnDestroy();
}

void TimedChestLayout::SetUp(const Data& data) {
    bool anyChest = false;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // A container without an entry gets a default one that carries only its index. With three
        // containers and one entry, containers 1 and 2 are set up this way, which also clears what
        // they showed before.
        TimedChestContainer::Data entry{static_cast<std::int32_t>(i)};
        if (i < data.Chests.size()) {
            entry = data.Chests[i];
        }
        anyChest = anyChest || entry.Type != TimedChestType::None;
        if (chests[i]) {
            chests[i]->SetUp(entry);
        }
    }
    // A second pass, because one chest anywhere shows the whole row, free slots included, and that
    // is known only after the first pass. With no chest, all containers are hidden.
    for (const Ref<TimedChestContainer>& chest : chests) {
        if (chest) {
            chest->SetActive(anyChest);
        }
    }
}

Task<> TimedChestLayout::TryNewChestAnimation() {
    // The loop runs on a copy, since the list could change while a slot's animation is awaited.
    const std::vector<Ref<TimedChestContainer>> slots = chests;
    for (const Ref<TimedChestContainer>& chest : slots) {
        if (chest) {
            co_await chest->TryPlayAnimation();
        }
    }
}

void TimedChestLayout::OpenWindow(std::int32_t slot) {
    if (OpenChestView) {
        OpenChestView(slot);
    }
}

void TimedChestLayout::OpenChest(TimedChestType type, std::int32_t slot) {
    if (OpenChestWindow) {
        OpenChestWindow(type, slot);
    }
}

void TimedChestLayoutHandler::OnRegister() {
    registered_ = true;
    view->OpenChestView = [this](std::int32_t slot) { OpenView(slot); };
    view->OpenChestWindow = [this](TimedChestType type, std::int32_t slot) {
        OpenChest(type, slot);
    };
    view->LocalNow = [clock = clock.get()] {
        return TimeExtensions::FromUnixTimestamp(clock->LocalNowSeconds());
    };
    visualsToken_ =
        globalSignals->UpdateVisuals.AddListener(Signal<UpdateVisualEventType>::Listener(
            [this](const UpdateVisualEventType& kind) { RefreshChestVisuals(kind); }));
    animationToken_ =
        globalSignals->TryNewChestAnimation.AddListener(Signal<NewChestAnimationRequest>::Listener(
            [this](const std::shared_ptr<NewChestAnimationRequest>& request) {
                TryNewChestAnimations(request).TieTo(Ref<TimedChestLayout>(view.get())).Forget();
            }));
    SetLayout(true);
}

void TimedChestLayoutHandler::OnRemove() {
    // Makes a second call, or one without OnRegister before it, do nothing.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OpenChestView = nullptr;
    view->OpenChestWindow = nullptr;
    globalSignals->UpdateVisuals.RemoveListener(visualsToken_);
    globalSignals->TryNewChestAnimation.RemoveListener(animationToken_);
}

void TimedChestLayoutHandler::SetLayout(bool checkNew) {
    TimedChestLayoutData data = timedChestService->GetChestLayoutData();
    if (checkNew) {
        for (TimedChestContainerData& chest : data.Chests) {
            // Reading the mark also clears it, so it has to go into the data now, before SetUp
            // queues the animation from it.
            chest.New = timedChestService->CheckIfNewAndClear(chest.StorageIndex);
        }
    }
    view->SetUp(data);
}

void TimedChestLayoutHandler::RefreshChestVisuals(UpdateVisualEventType kind) {
    if (kind == UpdateVisualEventType::Chest) {
        SetLayout(false);
    }
}

void TimedChestLayoutHandler::OpenView(std::int32_t slot) {
    ScreenSignalsExt::Open(*screenSignals, LobbyScreens::ChestView,
                           timedChestService->GetChestViewWindow(slot));
}

void TimedChestLayoutHandler::OpenChest(TimedChestType type, std::int32_t slot) {
    OpenSlotChest(*timedChestService, *screenSignals, type, slot);
}

bool TimedChestLayoutHandler::OpenSlotChest(TimedChestService& chests, ScreenSignals& screens,
                                            TimedChestType type, std::int32_t slot) {
    std::vector<ProductItem> rewards;
    // The service fills the rewards and has the last word; they are moved into the opening
    // screen's data only after it agreed.
    if (!chests.OpenChest(slot, type, ChestOpenPlace::Regular, rewards)) {
        return false;
    }
    ScreenSignalsExt::Open(
        screens, UniversalScreens::ChestOpen,
        TimedChestOpenWindowData{type, 0, "", std::move(rewards), OpenFrom::Lobby, false});
    return true;
}

Task<> TimedChestLayoutHandler::TryNewChestAnimations(
    std::shared_ptr<NewChestAnimationRequest> request) {
    co_await view->TryNewChestAnimation();
    // Set only after the last queued slot has played. The request is held by value, so it lives
    // through the wait.
    request->Finished = true;
}

}  // namespace sv
