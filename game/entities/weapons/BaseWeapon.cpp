/*
 * Ties a weapon to the shared record of its type and answers range and fire-rate questions from
 * it. A failed lookup leaves the record null, which makes the range 0 and blocks firing; stamping
 * a shot restarts the delay.
 */
#include "game/entities/weapons/BaseWeapon.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/locator/GameContextLocator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/store/EnumTable.h"
#include "platform/store/Random.h"

namespace sv {

void BaseWeapon::Awake() {
    ILevelConfigDataModel* config = GameContextLocator::GetLevelConfigDataModel();
    if (config == nullptr || !config->GetWeaponConfig(weaponType, weaponVo)) {
        weaponVo = nullptr;
        Debug::LogError(fmt::format("Unable to get weapon of type {0}/{1}",
                                    Enum<WeaponType>::ToString(weaponType), name()));
        return;
    }
    // Drawn once per weapon, so units with the same type stop at slightly different distances: a
    // shootRange of 10 with an offset of 1.5 gives 8.5.
    randRangeOffset = Random::Range(weaponVo->randRangOffsetMin, weaponVo->randRangOffsetMax);
}

float BaseWeapon::range() const {
    return hasStats() ? weaponVo->shootRange - randRangeOffset : 0.0f;
}

bool BaseWeapon::canFire() const {
    if (!hasStats()) {
        return false;
    }
    // A fireDelay of 0.01 still waits 0.05 s.
    return std::max(weaponVo->fireDelay, kMinFireDelay) < Time::time() - _lastFireTime;
}

void BaseWeapon::DoFireEffect() {
    _lastFireTime = Time::time();
}

void BaseWeapon::Play(const Ref<ParticleSystem>& particle) {
    if (particle) {
        particle->Play();
    }
}

}  // namespace sv
