#pragma once

#include <memory>

#include "game/data/models/IGameModel.h"
#include "game/data/models/ISoundModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/entities/mounts/BaseMount.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

class BaseGameEntityVo;
class BaseMount;
class HqBuildingVo;
class UnitVo;
struct PlayerCurrencyChangeArgs;

// Which event of a level plays which sound, at which pitch and volume: shots by weapon as they
// leave and land, tags, upgrades, the nuke, the charge, the player's death and return, and
// button taps. Its removal (the level ends) drops every listener.
class SoundManagerMediator : public Mediator {
public:
    static constexpr float kMinPitch = 0.7f;
    static constexpr float kMaxPitch = 1.5f;
    static constexpr float kImpactVolume = 1.2f;
    static constexpr float kCollectVolume = 0.5f;
    static constexpr float kSpendVolume = 0.25f;
    static constexpr float kChargeVolume = 0.5f;

    Inject<SoundManagerView*> view{this};
    Inject<ISoundModel> soundModel{this};
    Inject<ProjectileSignals> projectileSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IGameModel> gameModel{this};
    Inject<MountSignals> mountSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnProjectileSpawned(const std::shared_ptr<Vector3>& point, WeaponType weapon);
    void OnProjectileHit(const std::shared_ptr<Vector3>& point, WeaponType weapon);
    void OnPlayerCurrencyChanged(const PlayerCurrencyChangeArgs& change);
    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    void OnSpawnerBuildingUnitSpawned(const std::shared_ptr<UnitVo>& unit);
    void OnUnitGrabbedAmmo(const std::shared_ptr<UnitVo>& unit);

private:
    template <class TConnect>
    void EachListener(TConnect&& connect);
    void Flat(SoundType type, float volume = 1.0f) { view->PlayClipSpatial(type, 1.0f, volume); }
    // At the entity's object, or where its record places it when it has none.
    void AtEntity(const BaseGameEntityVo* entity, SoundType type);

    void OnNukeFired() { Flat(SoundType::NUKE_ALARM); }
    void OnNukeExploded() { Flat(SoundType::NUKE_EXPLODE); }
    void OnCombatStarted() { Flat(SoundType::CHARGE, kChargeVolume); }
    void OnRankUpgraded() {}
    void OnAttachCurrentPlayerMount(const Ref<BaseMount>& /*mount*/) {}
    void OnChargeAreaEnter() { Flat(SoundType::CHARGE_AREA_ENTER); }
    void OnPlayerDied(const std::shared_ptr<UnitVo>& /*unit*/) { Flat(SoundType::PLAYER_DEAD); }
    void OnPlayerRevived(const std::shared_ptr<UnitVo>& /*unit*/) {
        Flat(SoundType::PLAYER_RESPAWN);
    }
    void OnPlayerCurrencyMaxCapacity() { Flat(SoundType::MAX_CAPACITY); }
    void OnNukeButtonClick() { Flat(SoundType::NUKE_BUTTON_CLICK); }
    // Every button taps the same, whatever sound it asks for.
    void OnButtonClick(SoundType /*asked*/) { Flat(SoundType::TAP); }

    // A mediator whose injection failed never registered and has nothing to undo.
    bool registered_ = false;
};

}  // namespace sv
