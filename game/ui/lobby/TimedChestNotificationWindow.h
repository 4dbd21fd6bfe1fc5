#pragma once

#include "game/data/models/IGlobalModel.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Asks whether the player wants to hear when a chest is ready; either answer is kept.
class TimedChestNotificationWindow : public InjectableMVCScreenView<> {
public:
    Ref<ButtonBase> closeBtn;
    Ref<ButtonBase> acceptBtn;
    Inject<IGlobalModel> globalModel{this};

    void AcceptNotifications();
    void OnClose();
    void SetActive(bool active);

    void Awake() override;
    void OnDestroy() override;

private:
    ButtonHook close_;
    ButtonHook accept_;
};

}  // namespace sv
