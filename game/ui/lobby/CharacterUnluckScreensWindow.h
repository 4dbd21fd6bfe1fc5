#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IGlobalModel.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Announces the unlocked character once; the claim records it for good.
class CharacterUnluckScreensWindow : public InjectableMVCScreenView<> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<IGlobalModel> globalModel{this};

    Ref<ButtonBase> calimBtn;

    void OnClaimedClick();

    void Awake() override;
    void OnDestroy() override;

private:
    ButtonHook claim_;
};

}  // namespace sv
