/*
 * Turns a level's signals into play requests on the sound view. Registration gives the view its
 * clips and then connects the handlers, and removal walks the same list to disconnect them. Shots
 * take their clips and firing volume from a table with one row per weapon. A handler that plays
 * something ends in a flat sound or in one placed at a point. For units and buildings that point
 * comes from one shared helper.
 */
#include "game/entities/managers/SoundManagerMediator.h"

#include "game/data/config/RD_GameStatus.h"
#include "game/data/signals/PlayerCurrencyChangeArgs.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "game/entities/managers/SoundEvents.h"
#include "platform/store/EnumTable.h"
#include "platform/store/Random.h"

#include <utility>

namespace sv {

namespace {

// How a weapon sounds: when fired (at which volume) and when its shot lands.
struct WeaponSound {
    WeaponType weapon;
    SoundType fired;
    // Read only when `fired` is not NONE; impacts take kImpactVolume instead, whatever the weapon.
    float firedVolume;
    SoundType landed;
};

// NONE silences one end of a shot without dropping the row: HELICOPTER_ROCKET_EXPLOSION makes no
// sound when fired, so its 0.0f is not used, yet it lands with BOMB_EXPLOSION. A weapon needs one
// row at most, since the lookup stops at the first match.
constexpr WeaponSound kWeaponSounds[] = {
    {WeaponType::MAUSER_RIFLE, SoundType::MAUSER_FIRE, 0.35f, SoundType::NONE},
    {WeaponType::TANK_CANNON, SoundType::TANK_FIRE, 1.3f, SoundType::TANK_EXPLOSION},
    {WeaponType::AK, SoundType::AK_FIRE, 0.25f, SoundType::NONE},
    {WeaponType::MORTAR, SoundType::MORTAR_FIRE, 1.0f, SoundType::MORTAR_EXPLOSION},
    {WeaponType::BOMB, SoundType::BOMB_FIRE, 1.0f, SoundType::BOMB_EXPLOSION},
    {WeaponType::HELICOPTER_ROCKET_EXPLOSION, SoundType::NONE, 0.0f, SoundType::BOMB_EXPLOSION},
    {WeaponType::FLAMETHROWER, SoundType::FLAMETHROWER_FIRE, 0.25f, SoundType::NONE},
    {WeaponType::BAZOOKA, SoundType::BAZOOKA_FIRE, 0.5f, SoundType::BAZOOKA_EXPLOSION},
    {WeaponType::SHOTGUN, SoundType::SHOTGUN_FIRE, 0.5f, SoundType::NONE},
    {WeaponType::TANK_PLASMA_CANNON, SoundType::TANK_PLASMA_FIRE, 0.5f,
     SoundType::PLASMA_EXPLOSION},
    {WeaponType::TANK_TESLA_CANNON, SoundType::TANK_TESLA_FIRE, 0.5f, SoundType::TESLA_EXPLOSION},
};

// The weapon's row; other weapons are silent.
const WeaponSound* SoundOf(WeaponType weapon) {
    for (const WeaponSound& row : kWeaponSounds) {
        if (row.weapon == weapon) {
            // The table has static storage, so the pointer stays valid after the return.
            return &row;
        }
    }
    return nullptr;
}

// Drawn anew for each sound, so two shots of the same rifle may play at 0.8 and 1.4.
float RandomPitch() {
    return Random::Range(SoundManagerMediator::kMinPitch, SoundManagerMediator::kMaxPitch);
}

}  // namespace

// Every listener of the level's table, in its order, handed to `connect` as (signal, method).
template <class TConnect>
void SoundManagerMediator::EachListener(TConnect&& connect) {
    // The signals carry different arguments, so `connect` must be generic, as the lambdas with
    // `auto` parameters are. Adding and removing both run through this list, so a line added here
    // is also undone on removal.
    connect(projectileSignals->OnProjectileSpawned, &SoundManagerMediator::OnProjectileSpawned);
    connect(projectileSignals->OnProjectileHit, &SoundManagerMediator::OnProjectileHit);
    connect(modelSignals->OnPlayerCurrencyChanged, &SoundManagerMediator::OnPlayerCurrencyChanged);
    connect(modelSignals->OnHqBuildingLevelUpdated,
            &SoundManagerMediator::OnHqBuildingLevelUpdated);
    connect(gameplaySignals->OnNukeFired, &SoundManagerMediator::OnNukeFired);
    connect(gameplaySignals->OnNukeExploded, &SoundManagerMediator::OnNukeExploded);
    connect(gameplaySignals->OnCombatStarted, &SoundManagerMediator::OnCombatStarted);
    connect(gameplaySignals->OnRankUpgraded, &SoundManagerMediator::OnRankUpgraded);
    connect(mountSignals->OnAttachCurrentPlayerMount,
            &SoundManagerMediator::OnAttachCurrentPlayerMount);
    connect(gameplaySignals->OnSpawnerBuildingUnitSpawned,
            &SoundManagerMediator::OnSpawnerBuildingUnitSpawned);
    connect(gameplaySignals->OnChargeAreaEnter, &SoundManagerMediator::OnChargeAreaEnter);
    connect(gameplaySignals->OnPlayerDied, &SoundManagerMediator::OnPlayerDied);
    connect(gameplaySignals->OnPlayerRevived, &SoundManagerMediator::OnPlayerRevived);
    connect(gameplaySignals->OnUnitGrabbedAmmo, &SoundManagerMediator::OnUnitGrabbedAmmo);
    connect(modelSignals->OnPlayerCurrencyMaxCapacity,
            &SoundManagerMediator::OnPlayerCurrencyMaxCapacity);
    connect(gameplaySignals->OnNukeButtonClick, &SoundManagerMediator::OnNukeButtonClick);
}

void SoundManagerMediator::OnRegister() {
    // Comes before the listeners: an event arriving while the view has no clips would log its
    // sound as missing and play nothing.
    view->Init(soundModel->GetSoundList());
    EachListener([this](auto& signal, auto method) { signal.AddListener(this, method); });
    SoundEvents::ButtonClick.AddListener(this, &SoundManagerMediator::OnButtonClick);
    registered_ = true;
}

// Kept, a finished level would leave a manager behind that plays every sound once more.
void SoundManagerMediator::OnRemove() {
    // The flag is cleared as it is tested, so a second removal returns here.
    if (!std::exchange(registered_, false)) {
        return;
    }
    EachListener([this](auto& signal, auto method) { signal.RemoveListener(this, method); });
    // This signal is static and outlives the level, and it is not part of the shared list, so it
    // needs its own removal to match the one added in OnRegister.
    SoundEvents::ButtonClick.RemoveListener(this, &SoundManagerMediator::OnButtonClick);
}

void SoundManagerMediator::OnProjectileSpawned(const std::shared_ptr<Vector3>& point,
                                               WeaponType weapon) {
    const WeaponSound* sound = SoundOf(weapon);
    if (point != nullptr && sound != nullptr && sound->fired != SoundType::NONE) {
        // A bomb keeps its normal pitch when fired; its explosion still gets a random one in
        // OnProjectileHit.
        const float pitch = weapon == WeaponType::BOMB ? 1.0f : RandomPitch();
        view->PlayClipAt(*point, sound->fired, pitch, sound->firedVolume);
    }
}

void SoundManagerMediator::OnProjectileHit(const std::shared_ptr<Vector3>& point,
                                           WeaponType weapon) {
    const WeaponSound* sound = SoundOf(weapon);
    // A MAUSER_RIFLE hit stops here because its row lands with NONE, while a TANK_CANNON hit plays
    // TANK_EXPLOSION at volume 1.2.
    if (point != nullptr && sound != nullptr && sound->landed != SoundType::NONE) {
        view->PlayClipAt(*point, sound->landed, RandomPitch(), kImpactVolume);
    }
}

void SoundManagerMediator::OnPlayerCurrencyChanged(const PlayerCurrencyChangeArgs& change) {
    // Only the direction of the change counts, not its size: spending plays at 0.25, collecting at
    // 0.5.
    if (change.isSpend) {
        Flat(SoundType::TAG_SPEND, kSpendVolume);
    } else {
        Flat(SoundType::TAG_COLLECT, kCollectVolume);
    }
}

void SoundManagerMediator::OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building) {
    const Ref<RD_GameStatus> status = gameModel->Status();
    // A missing status does not count as blocked, so the upgrade is still heard; only a status
    // with the Blocked flag silences it.
    if (building == nullptr || (status && HasFlag(status->Value(), GameStatus::Blocked))) {
        return;
    }
    // A rank area is announced flat and returns early, so it does not also play the upgrade sound
    // at the building.
    if (building->buildingType == BuildingType::RANK_AREA) {
        Flat(SoundType::RANK_UP);
        return;
    }
    AtEntity(building.get(), SoundType::BUILDING_UPGRADED);
}

void SoundManagerMediator::OnSpawnerBuildingUnitSpawned(const std::shared_ptr<UnitVo>& unit) {
    // An empty pointer passes null on, which AtEntity ignores, so no check is needed here.
    AtEntity(unit.get(), SoundType::NEW_SOLDIER_SPAWNED);
}

void SoundManagerMediator::OnUnitGrabbedAmmo(const std::shared_ptr<UnitVo>& unit) {
    AtEntity(unit.get(), SoundType::SOLDIER_EQUIP_WEAPON);
}

void SoundManagerMediator::AtEntity(const BaseGameEntityVo* entity, SoundType type) {
    if (entity == nullptr) {
        return;
    }
    const GameObject* object = entity->gameObjectRef.get();
    // The cast gives both branches the type Vector3. The point is read once, so the sound stays
    // where the entity was when the event came.
    const Vector3 point = object != nullptr ? object->transform()->position()
                                            : static_cast<Vector3>(entity->cachedPosition);
    view->PlayClipAt(point, type, 1.0f, 1.0f);
}

}  // namespace sv
