/*
 * The firing classes share one pattern: DoFireEffect lets the base do its part first, then plays
 * the single particle system referenced by the class. The flame thrower also keeps the time of its
 * latest flame. The empty classes inherit the base behaviour unchanged and exist as separate
 * component types.
 */
#pragma once

#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Time.h"
#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

// The kinds that differ from the base only in the one flash they play.

class AssaultRifleWeapon : public BaseWeapon {
public:
    Ref<ParticleSystem> assaultRifleParticle;
    void DoFireEffect() override {
        BaseWeapon::DoFireEffect();
        Play(assaultRifleParticle);
    }
};

class BazookaWeapon : public BaseWeapon {
public:
    Ref<ParticleSystem> fireParticle;
    void DoFireEffect() override {
        BaseWeapon::DoFireEffect();
        Play(fireParticle);
    }
};

class FlameThrowerWeapon : public BaseWeapon {
public:
    Ref<ParticleSystem> flameParticle;
    void DoFireEffect() override {
        BaseWeapon::DoFireEffect();
        Play(flameParticle);
        // Stamped on each fire effect, so lastParticleTime() gives the engine time of the latest
        // flame. It reads 0 until the first one, which a reader can't tell from a flame at time 0.
        _lastParticleTime = Time::time();
    }
    float lastParticleTime() const { return _lastParticleTime; }

private:
    float _lastParticleTime = 0.0f;
};

class MauserWeapon : public BaseWeapon {
public:
    Ref<ParticleSystem> muzzleParticle;
    void DoFireEffect() override {
        BaseWeapon::DoFireEffect();
        Play(muzzleParticle);
    }
};

class ShotgunWeapon : public BaseWeapon {
public:
    Ref<ParticleSystem> shotgunParticle;
    void DoFireEffect() override {
        BaseWeapon::DoFireEffect();
        Play(shotgunParticle);
    }
};

// No flash of their own: the projectile or the holder shows the shot.
class BombWeapon : public BaseWeapon {};
class HelicopterRocketWeapon : public BaseWeapon {};
class MeleeWeapon : public BaseWeapon {};
class MortarWeapon : public BaseWeapon {};

}  // namespace sv
