#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"

namespace sv {

// One unit of the army: its name, picture, health and damage per second.
class ArmyInfoWindow : public InjectableMVCScreenView<> {
public:
    // The damage shown is ten seconds' worth.
    static constexpr int kDamageSeconds = 10;

    Inject<IEntityDataModel> entityDataModel{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<ILevelConfigDataModel> levelConfig{this};

    Ref<Image> unitIcon;
    Ref<Text> unitName;
    Ref<Text> damage;
    Ref<Text> life;
    Ref<ButtonBase> close;

    // A key without a unit's template changes nothing.
    void Init(PoolKey key);
    void Close();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ButtonHook close_;
};

}  // namespace sv
