#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/enums/UpdateVisualEventType.h"
#include "game/data/meta/NewChestAnimationRequest.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/ui/lobby/TimedChestContainer.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/ioc/Signal.h"
#include "platform/store/IClock.h"
#include "platform/tasks/Task.h"

namespace sv {

// The lobby's bar of chest slots under the planet.
class TimedChestLayout : public MVCScreenView<> {
public:
    using Data = TimedChestLayoutData;

    // In slot order.
    std::vector<Ref<TimedChestContainer>> chests;

    std::function<void(std::int32_t)> OpenChestView;
    std::function<void(TimedChestType, std::int32_t)> OpenChestWindow;
    // The local wall clock the slots count down on.
    std::function<DateTime()> LocalNow;

    // Slots beyond the containers are not shown; containers beyond the slots show free ones.
    void SetUp(const Data& data);
    // The queued spawn animations, one slot after the other.
    Task<> TryNewChestAnimation();
    void OpenWindow(std::int32_t slot);
    void OpenChest(TimedChestType type, std::int32_t slot);

    void Awake() override;
    void OnDestroy() override;
};

class TimedChestLayoutHandler : public Mediator {
public:
    Inject<TimedChestLayout*> view{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<IClock> clock{this};

    void OnRegister() override;
    void OnRemove() override;

    // `checkNew` uses up the slots' new-chest marks.
    void SetLayout(bool checkNew);
    void RefreshChestVisuals(UpdateVisualEventType kind);
    void OpenView(std::int32_t slot);
    void OpenChest(TimedChestType type, std::int32_t slot);
    Task<> TryNewChestAnimations(std::shared_ptr<NewChestAnimationRequest> request);

    // Opens the slot's ready chest as a regular one and shows its opening; false, with nothing
    // shown, when the service refused it.
    static bool OpenSlotChest(TimedChestService& chests, ScreenSignals& screens,
                              TimedChestType type, std::int32_t slot);

private:
    bool registered_ = false;
    ListenerToken visualsToken_{};
    ListenerToken animationToken_{};
};

}  // namespace sv
