#pragma once

#include <memory>

#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/ITutorialModel.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/data/utils/Event.h"
#include "game/entities/managers/PlayerView.h"
#include "game/entities/units/FootSolider.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

class BaseEntityMono;
class CurrencyVo;

// Connects the player's soldier to the level: the joystick and the control switches reach the
// view; at level start the soldier gets his health, equipment boosts, aura and tag stack; his
// death, his health and every tag in or out of the wallet are reported as signals.
class PlayerMediator : public Mediator {
public:
    // Game seconds between two wallet pulses.
    static constexpr float kVibrationInterval = 0.1f;

    Inject<PlayerView*> view{this};
    Inject<InputSignals> inputSignals{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<ITutorialModel> tutorialModel{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<UISignals> uiSignals{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnLevelInitialized();
    FootSolider* playerSolider() const { return _playerSolider.get(); }

private:
    // A mediator whose injection failed never registered and has nothing to undo.
    bool registered_ = false;
    // The axis travels as a shared record; none steers nothing.
    void OnJoystickAxis(const std::shared_ptr<Vector2>& axis) {
        if (axis != nullptr) {
            view->OnJoystickAxis(*axis);
        }
    }
    void AllowControl(bool allow) { view->AllowControl(allow); }
    void OnPanInOutStarted() { view->OnPanInOutStarted(); }
    void OnPanInOutFinished() { view->OnPanInOutFinished(); }
    void OnLastEnemyFlagCaptured();
    void OnSwitchToPlayerCamera() { view->RestoreControlUnlessPanning(); }
    void OnPanCloseToObject(const Ref<Transform>& /*target*/) { view->AllowControl(false); }
    void ClearSoldierBoosts();

    void ApplyEquipment(FootSolider& soldier);
    void Subscribe(FootSolider& soldier, const std::shared_ptr<CurrencyVo>& wallet);
    void Unsubscribe();
    void OnCurrencyAdd(CurrencyVo& wallet, CurrencyType type, CurrencySource source);
    void OnCurrencySpend(CurrencyVo& wallet, CurrencyType type, CurrencySource source);
    void Vibrate();

    Ref<FootSolider> _playerSolider;
    float _lastVibTime = 0.0f;
    EventConnection currencyAdd_;
    EventConnection currencySpend_;
    int deadToken_ = 0;
    int healthToken_ = 0;
};

}  // namespace sv
