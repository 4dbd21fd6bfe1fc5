/*
 * Plays the mortar's muzzle flash on request, doing nothing without a particle system.
 */
#include "game/entities/buildings/MortarHqBuildingMono.h"

#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

void MortarHqBuildingMono::PlayFireAnimation() {
    if (ParticleSystem* flash = fireParticle.get()) {
        flash->Play();
    }
}

}  // namespace sv
