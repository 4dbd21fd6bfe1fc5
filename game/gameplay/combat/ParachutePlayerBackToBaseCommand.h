#pragma once

#include "game/data/models/IPrefabModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class Parachute;

// The plane was shot down: its pilot floats back to the rank area under a parachute, out of
// harm's way and out of the player's hands until he lands. Leaving the level mid-flight gives
// both back.
class ParachutePlayerBackToBaseCommand : public BaseUpdaterCommand {
public:
    static constexpr float kCanopySeconds = 1.0f;
    static constexpr float kFlightSpeed = 6.0f;  // units per second
    static constexpr float kLandedPauseSeconds = 1.0f;

    Inject<Ref<BaseMount>> baseMount{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IPrefabModel> prefabModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    Routine FloatDown(Vector3 landing);
    void SetInHands(bool held);
    void FoldAway();

    UnitHandle<PlayerSoldier> player_;
    Ref<Parachute> parachute_;
    Tween flight_;
    bool flying_ = false;
};

}  // namespace sv
