/*
 * Builds one weapon template for each WeaponType except NONE. RegisterWeaponTemplates walks the
 * enum and registers a callback per value; when run, the callback goes to BuildWeapon, which asks
 * KindOf which weapon class to add and then attaches the muzzle parts. AddWeapon stamps the type
 * and pool key on every weapon, and Barrel adds the single muzzle shared by all kinds but the
 * mech.
 */
#include "game/entities/templates/WeaponTemplates.h"

#include <string>

#include "game/data/enums/WeaponType.h"
#include "game/entities/weapons/MechWeapon.h"
#include "game/entities/weapons/MinigunWeapon.h"
#include "game/entities/weapons/TankCannon.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

namespace {

// Stands for the weapon class to build, not for a single weapon: several WeaponType values share a
// kind and differ only in the type and key stamped on them.
enum class Kind {
    AssaultRifle,
    Bazooka,
    Bomb,
    FlameThrower,
    HelicopterRocket,
    Mauser,
    Mech,
    Melee,
    Minigun,
    Mortar,
    Shotgun,
    Cannon
};

using W = WeaponType;

// Maps a weapon type to its class, so that AT4 and BAZOOKA both become Bazooka. Rocket and rocket
// explosion types are built alike.
Kind KindOf(WeaponType type) {
    switch (type) {
        case W::MELEE:
            return Kind::Melee;
        case W::MAUSER_RIFLE:
        case W::KARABINER_98K:
        case W::SNIPER:
        case W::ENEMY_REGULAR_MAUSER:
        case W::ENEMY_BIG_MAUSER:
        case W::ENEMY_ARMORED_MAUSER:
            return Kind::Mauser;
        case W::SHOTGUN:
        case W::SAWED_OFF:
            return Kind::Shotgun;
        case W::FLAMETHROWER:
        case W::MOUNT_FLAMETHROWER:
            return Kind::FlameThrower;
        case W::MORTAR:
        case W::ENEMY_REGULAR_MORTAR:
        case W::ENEMY_BIG_MORTAR:
        case W::ENEMY_ARMORED_MORTAR:
            return Kind::Mortar;
        case W::BOMB:
        case W::MOUNT_PLANE:
            return Kind::Bomb;
        case W::HELICOPTER_ROCKET:
        case W::HELICOPTER_ROCKET_EXPLOSION:
        case W::MOUNT_HELICOPTER_ROCKET:
        case W::MOUNT_HELICOPTER_ROCKET_EXPLOSION:
        case W::ENEMY_REGULAR_HELICOPER_ROCKET:
        case W::ENEMY_REGULAR_ROCKET_EXPOLSION:
        case W::ENEMY_BIG_HELICOPER_ROCKET:
        case W::ENEMY_BIG_ROCKET_EXPOLSION:
        case W::ENEMY_ARMORED_HELICOPER_ROCKET:
        case W::ENEMY_ARMORED_ROCKET_EXPOLSION:
            return Kind::HelicopterRocket;
        case W::MINIGUN:
        case W::MOUNT_MINIGUN:
            return Kind::Minigun;
        case W::BAZOOKA:
        case W::AT4:
            return Kind::Bazooka;
        case W::MOUNT_MECH_GUN:
            return Kind::Mech;
        case W::TANK_CANNON:
        case W::TANK_PLASMA_CANNON:
        case W::TANK_TESLA_CANNON:
        case W::TANK_SCOUT:
        case W::TANK_SENTINEL:
        case W::TANK_BISHOP:
        case W::TANK_BULLETSTORM:
        case W::TANK_CHALLENGER:
        case W::TANK_HELLBLAZE:
        case W::TANK_HEAVYRAIN:
        case W::ENEMY_TANK:
            return Kind::Cannon;
        // A type added to the enum without a case above quietly becomes an assault rifle, so new
        // weapons of another kind must be listed here.
        default:
            return Kind::AssaultRifle;  // rifles, pistols, machine guns, vehicle guns
    }
}

// Barrel's muzzle sits 0.6 ahead of the root. BuildMech writes the same 0.6 into its own two
// offsets, so a change here does not reach it.
constexpr Vector3 kMuzzleOffset{0.0f, 0.0f, 0.6f};

// A flash that plays only when the weapon fires.
ParticleSystem* Flash(const ObjectBuilder& at) {
    auto& flash = at.Child("Flash").Add<ParticleSystem>();
    flash.main.playOnAwake = false;
    flash.main.loop = false;
    flash.main.duration = 0.1f;
    flash.main.startLifetime = 0.1f;
    // With no continuous emission, the burst is the sole source: one particle at time 0 that lives
    // 0.1 seconds for each play.
    flash.rateOverTime = 0.0f;
    flash.bursts = {{0.0f, 1}};
    return &flash;
}

// Common start of every weapon. TWeapon must have a weaponType field and SetPoolKey; the key is
// the type's name without the "Prefabs/" prefix of the template path.
template <class TWeapon>
TWeapon& AddWeapon(ObjectBuilder& root, WeaponType type) {
    auto& weapon = root.Add<TWeapon>();
    weapon.weaponType = type;
    weapon.SetPoolKey(Enum<WeaponType>::ToString(type));
    return weapon;
}

// One muzzle with its flash; the flash is given back for kinds that play it.
template <class TWeapon>
TWeapon& Barrel(ObjectBuilder& root, WeaponType type, ParticleSystem** flash = nullptr) {
    // The flash is created whether or not the caller asks for it; a null pointer merely means that
    // its address is not handed back.
    auto& weapon = AddWeapon<TWeapon>(root, type);
    ObjectBuilder muzzle = root.Child("Muzzle").At(kMuzzleOffset);
    weapon.muzzle = muzzle.transform();
    ParticleSystem* made = Flash(muzzle);
    if (flash != nullptr) {
        *flash = made;
    }
    return weapon;
}

// Goes round Barrel because this weapon has two muzzles, 0.4 to either side, each with its own
// flash.
void BuildMech(ObjectBuilder& root, WeaponType type) {
    auto& mech = AddWeapon<MechWeapon>(root, type);
    ObjectBuilder left = root.Child("Muzzle1").At({-0.4f, 0.0f, 0.6f});
    ObjectBuilder right = root.Child("Muzzle2").At({0.4f, 0.0f, 0.6f});
    mech.muzzle1 = left.transform();
    mech.muzzle2 = right.transform();
    mech.muzzle1Particle = Flash(left);
    mech.muzzle2Particle = Flash(right);
    // The single muzzle field that other weapons use is filled as well, so code reading it finds
    // the right-hand muzzle and not an unset pointer.
    mech.muzzle = right.transform();
}

void BuildMinigun(ObjectBuilder& root, WeaponType type) {
    ParticleSystem* flash = nullptr;
    auto& minigun = Barrel<MinigunWeapon>(root, type, &flash);
    minigun.minigunParticle = flash;
    // The barrel hangs under its own holder, beside the muzzle and not above it in the tree, so
    // turning the barrel leaves the muzzle and its flash in place.
    minigun.barrel = root.Child("BarrelHolder").Child("Barrel").transform();
}

void BuildWeapon(ObjectBuilder& root, WeaponType type) {
    ParticleSystem* flash = nullptr;
    // Lists each Kind and has no default, so a compiler that checks enum switches can point out a
    // new Kind without a case. At run time such a Kind would leave the root without a weapon.
    switch (KindOf(type)) {
        case Kind::AssaultRifle:
            Barrel<AssaultRifleWeapon>(root, type, &flash).assaultRifleParticle = flash;
            return;
        case Kind::Bazooka:
            Barrel<BazookaWeapon>(root, type, &flash).fireParticle = flash;
            return;
        case Kind::FlameThrower:
            Barrel<FlameThrowerWeapon>(root, type, &flash).flameParticle = flash;
            return;
        case Kind::Mauser:
            Barrel<MauserWeapon>(root, type, &flash).muzzleParticle = flash;
            return;
        case Kind::Shotgun:
            Barrel<ShotgunWeapon>(root, type, &flash).shotgunParticle = flash;
            return;
        case Kind::Cannon:
            // The tank's builder points the recoil at its own turret and body.
            Barrel<TankCannon>(root, type, &flash).tankMuzzleParticle = flash;
            return;
        // From here to the mortar, no flash is requested. The muzzle is still made, even for
        // melee, so the muzzle field is set for these kinds too.
        case Kind::Bomb:
            Barrel<BombWeapon>(root, type);
            return;
        case Kind::HelicopterRocket:
            Barrel<HelicopterRocketWeapon>(root, type);
            return;
        case Kind::Melee:
            Barrel<MeleeWeapon>(root, type);
            return;
        case Kind::Mortar:
            Barrel<MortarWeapon>(root, type);
            return;
        case Kind::Mech:
            BuildMech(root, type);
            return;
        case Kind::Minigun:
            BuildMinigun(root, type);
            return;
    }
}

}  // namespace

// Follows the enum's own table, so a new WeaponType gets a template without any change here. An
// entry named AT4 is registered as "Prefabs/AT4" and builds a BazookaWeapon.
void RegisterWeaponTemplates() {
    for (const EnumEntry& entry : Enum<WeaponType>::Entries()) {
        const auto type = static_cast<WeaponType>(entry.number);
        // NONE has to be skipped explicitly; KindOf would otherwise turn it into an assault rifle.
        if (type == WeaponType::NONE) {
            continue;
        }
        // The type is captured by value because the callback may run long after the loop variable
        // is gone.
        Resources::RegisterTemplate("Prefabs/" + std::string(entry.name),
                                    [type](ObjectBuilder& root) { BuildWeapon(root, type); });
    }
}

}  // namespace sv
