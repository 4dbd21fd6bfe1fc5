/*
 * Assembles vehicles and the flag pole in code: objects, colliders, scripts and the references
 * between them. The tank and the helicopter share a recipe, a kinematic chassis moved by a
 * controller, a single forced weapon and a set of pieces for the explosion, while the wreck gets a
 * free body that physics moves. Small helpers build the repeated parts and return references,
 * which the builders store in the scripts. Parts must exist before a script searches for them or
 * is pointed at them. Only the wreck and the truck are registered under a resource path.
 */
#include "game/entities/vehicles/VehicleRigs.h"

#include <memory>
#include <string>

#include "game/entities/animation/PlayerPresentTriggers.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/entities/vehicles/TankScripts.h"
#include "game/entities/vehicles/VehicleController.h"
#include "game/entities/weapons/TankCannon.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "game/entities/weapons/WeaponList.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/entities/vehicles/VehicleAnimations.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

namespace {

constexpr float kCaptureRadius = 3.0f;
// Twice the capture radius, so the board's area reaches well beyond the one where the flag is
// taken.
constexpr float kRankBoardRadius = 6.0f;

ParticleSystem& OneShotEffect(ObjectBuilder& root, const char* name) {
    auto& effect = root.Child(name).Add<ParticleSystem>();
    // Stays silent until a script plays it; with no steady emission, each play gives one burst of
    // 12 particles at time 0.
    effect.main.playOnAwake = false;
    effect.main.loop = false;
    effect.main.duration = 1.0f;
    effect.rateOverTime = 0.0f;
    effect.bursts = {{0.0f, 12}};
    return effect;
}

SphereCollider& TriggerArea(ObjectBuilder& area, float radius) {
    auto& zone = area.Add<SphereCollider>();
    zone.SetRadius(radius);
    // A trigger reports who enters without blocking the way.
    zone.SetIsTrigger(true);
    return zone;
}

constexpr int kPieceCount = 8;
constexpr float kPieceMass = 0.1f;  // light enough for the death blast to throw

// A box body resting on the ground, moved by position.
void Chassis(ObjectBuilder& root, const Vector3& size, const char* layer) {
    // The layer decides who can be hit: the plane wreck, for one, damages only what is on "Enemy".
    root.Layer(LayerMask::NameToLayer(layer));
    auto& box = root.Add<BoxCollider>();
    box.SetSize(size);
    // Lifting the centre by half the height puts the bottom of the box at the root's origin: a
    // height of 1.5 gives a centre at 0.75.
    box.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    root.Add<Rigidbody>().SetIsKinematic(true);
}

// Under a node of their own, so that the blast finds only them and its own effect.
TankExplosion& Pieces(ObjectBuilder& root) {
    ObjectBuilder pieces = root.Child("Pieces");
    OneShotEffect(pieces, "Explosion");
    for (int i = 0; i < kPieceCount; ++i) {
        // Two rows of four, 0.6 apart, so the 0.5 boxes do not touch. Piece 5 has column 1 and row
        // 1 and lands at (-0.3, 1.1, 0).
        ObjectBuilder piece = pieces.Child("Piece_" + std::to_string(i))
                                  .At({(i % 4) * 0.6f - 0.9f, 0.5f + (i / 4) * 0.6f, 0.0f});
        piece.Add<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        auto& body = piece.Add<Rigidbody>();
        body.SetIsKinematic(true);
        // Inside the hull the pieces would collide with it and with what it meets; the explosion
        // switches their collisions on.
        body.SetDetectCollisions(false);
        body.SetMass(kPieceMass);
    }
    auto& explosion = pieces.Add<TankExplosion>();
    // Has to follow the loop and the effect: it lists the bodies and effects that exist now and
    // records their poses as the ones to return to.
    explosion.AutoFind();
    return explosion;
}

AudioSource& Sound(ObjectBuilder& root, const char* name) {
    return root.Child(name).Add<AudioSource>();
}

}  // namespace

void VehicleRigs::BuildTank(ObjectBuilder& root, int team) {
    // Team 0 is the friendly side; any other number makes an enemy.
    Chassis(root, {2.0f, 1.5f, 3.0f}, team == 0 ? "FriendlyTank" : "Enemy");
    auto& controller = root.Add<VehicleController>();
    auto& tank = root.Add<TankUnit>();
    tank.vehicleController = &controller;
    tank.speed = 4.0f;
    auto& mechanism = root.Add<TankMechanism>();
    mechanism.turretAngularSpeed = 15.0f;
    ObjectBuilder turret = root.Child("Turret").At({0.0f, 1.5f, 0.0f});
    mechanism.turret = turret.transform();
    tank.AutoFind();

    // The cannon hangs under the turret, so it turns with the aim and needs no aiming of its own.
    ObjectBuilder gun = turret.Child("Cannon");
    auto& cannon = gun.Add<TankCannon>();
    cannon.weaponType = WeaponType::TANK_CANNON;
    cannon.muzzle = gun.Child("WeaponPos").At({0.0f, 0.0f, 2.0f}).transform();
    cannon.animRoot = turret.transform();
    cannon.animMuzzle = gun.transform();
    turret.Child("WeaponPos").At({0.0f, 0.0f, 2.0f});
    auto& weapons = root.Child("Weapons").Add<WeaponList>();
    weapons.forcedWeapon = &cannon;
    tank.weaponList = &weapons;

    auto& wheels = root.Add<WheelRotator>();
    wheels._vehicleController = &controller;
    wheels.wheelRadius = 0.4f;
    // One wheel at each corner. Their height equals the wheel radius of 0.4, so they just touch
    // the ground.
    for (const float z : {-1.0f, 1.0f}) {
        for (const float x : {-1.0f, 1.0f}) {
            wheels.wheelRoots.emplace_back(root.Child("Wheel").At({x, 0.4f, z}).transform());
        }
    }
    tank.tankExplosion = &Pieces(root);
}

void VehicleRigs::BuildHelicopter(ObjectBuilder& root, int team) {
    Chassis(root, {2.0f, 1.5f, 4.0f}, team == 0 ? "FriendlyTank" : "Enemy");
    auto& controller = root.Add<HelicopterController>();
    auto& heli = root.Add<HelicopterUnit>();
    heli.helicopterController = &controller;
    heli.speed = 6.0f;
    // The controller overwrites this node's local position each frame to make it bob, so an offset
    // given here would be lost. The rotor and the launcher hang under it to move along, while the
    // collider stays on the root.
    ObjectBuilder body = root.Child("Body");
    controller.helicopterRoot = body.transform();
    controller.propellerRoot = body.Child("Rotor").At({0.0f, 2.0f, 0.0f}).transform();

    ObjectBuilder launcher = body.Child("Launcher");
    auto& rockets = launcher.Add<HelicopterRocketWeapon>();
    rockets.weaponType = WeaponType::HELICOPTER_ROCKET_EXPLOSION;
    rockets.muzzle = launcher.Child("WeaponPos").At({0.0f, -0.5f, 1.5f}).transform();
    body.Child("WeaponPos").At({0.0f, -0.5f, 1.5f});
    auto& weapons = root.Child("Weapons").Add<WeaponList>();
    weapons.forcedWeapon = &rockets;
    heli.weaponList = &weapons;
    heli.burstFireCount = 8;
    heli.burstProjectileDelay = 0.05f;
    ObjectBuilder rack = root.Child("Rockets");
    // The rack follows burstFireCount, which must be set before this loop; each rocket gets a
    // trail of its own.
    for (int i = 0; i < heli.burstFireCount; ++i) {
        ObjectBuilder rocket = rack.Child("Rocket_" + std::to_string(i));
        auto& r = rocket.Add<HelicopterRocket>();
        r._particleSystem = &OneShotEffect(rocket, "Trail");
        heli.rockets.emplace_back(&r);
    }
    heli.rotorSound = &Sound(root, "RotorSound");
    // Only the rotor is set to loop here.
    heli.rotorSound->loop = true;
    heli.fireSound = &Sound(root, "FireSound");
    heli.deathSound = &Sound(root, "DeathSound");
    heli.deathParticle = &OneShotEffect(root, "DeathParticle");
    heli.tankExplosion = &Pieces(root);
}

void VehicleRigs::BuildFlagPole(ObjectBuilder& root) {
    auto& pole = root.Add<FlagPole>();
    pole.flagPointA = root.Child("FlagPointA").At({0.6f, 4.5f, 0.0f}).transform();
    pole.flagPointB = root.Child("FlagPointB").At({0.6f, 1.5f, 0.0f}).transform();
    pole.defaultMaterial = std::make_shared<Material>("EnemyFlag");
    pole.switchMaterial = std::make_shared<Material>("FriendlyFlag");
    // The flag starts at the same place as point A, 3 units above point B.
    pole.meshRenderer = &root.Child("Flag").At({0.6f, 4.5f, 0.0f}).Add<MeshRenderer>();
    pole.flagAudio = &root.Child("FlagAudio").Add<AudioSource>();
    pole.successAudio = &root.Child("SuccessAudio").Add<AudioSource>();
    pole.successParticles = {&OneShotEffect(root, "SuccessParticles")};

    // Each area is a child with its own trigger and script, so entering the wide board area is not
    // taken for entering the capture area.
    ObjectBuilder area = root.Child("CaptureArea");
    TriggerArea(area, kCaptureRadius);
    auto& interactable = area.Add<GenericGameObjectIntractable>();
    interactable._interactableType = InteractableType::ENEMY_FLAG;
    // Leads from the area back to the whole pole, since the script sits on the child.
    interactable.referencedGameObject = root.object();

    ObjectBuilder board = root.Child("RankBoardArea");
    TriggerArea(board, kRankBoardRadius);
    // Hidden at first. The script that shows it sits on the area, not on the board itself, and so
    // stays active while the board is hidden.
    ObjectBuilder rank = board.Child("RequiredRank").At({0.0f, 2.5f, 0.0f}).Active(false);
    pole.requiredRankMeshRenderer = &rank.Add<MeshRenderer>();
    board.Add<ShowGameObjectOnPlayerPresent>().targetObject = rank.object();
}

void VehicleRigs::BuildPlaneWreck(ObjectBuilder& root) {
    root.Add<BoxCollider>().SetSize({4.0f, 1.0f, 4.0f});
    // Not made kinematic, unlike the chassis of the other vehicles: the wreck has to fall and hit
    // things for its contact damage to happen.
    auto& body = root.Add<Rigidbody>();
    auto& wreck = root.Add<DestroyedVehicle>();
    wreck.rb = &body;
    wreck.contactParticle = &OneShotEffect(root, "ContactParticle");
    wreck.autoKillAfter = 5.0f;
    wreck.damageOnContact = true;
    wreck.damageLayer = LayerMask::GetMask({"Enemy"});
    wreck.damageRadius = 2.0f;
    wreck.damageAmount = 100;
}

void VehicleRigs::BuildCargoTruck(ObjectBuilder& root) {
    // No sound list is assigned, so the truck loads the game's own when it wakes.
    auto& truck = root.Add<CargoTruck>();
    truck.audioSource = &root.Add<AudioSource>();
    truck.idleSound = SoundType::TRUCK_IDLE;
    truck.movingSound = SoundType::TRUCK_MOVING;
    root.Child("Model");
}

void VehicleRigs::RegisterTemplates() {
    // The lambdas capture nothing, so they can be kept for as long as needed.
    Resources::RegisterTemplate(kPlaneWreckPath, [](ObjectBuilder& root) { BuildPlaneWreck(root); });
    Resources::RegisterTemplate(kCargoTruckPath, [](ObjectBuilder& root) { BuildCargoTruck(root); });
}

}  // namespace sv
