/*
 * Builds the rideable mounts and registers each under its pool key's prefab path. A builder starts
 * with Body, which makes the parts all mounts share and sets type and pool key, then adds its
 * mover, seat and weapons and links them through the mount's fields. Fields that Body sets can be
 * changed only after that call, as the horse and the single motorcycle do.
 */
#include "game/entities/templates/MountTemplates.h"

#include <memory>
#include <string>

#include "game/data/enums/PoolKey.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/mounts/HorseMount.h"
#include "game/entities/mounts/JeepMount.h"
#include "game/entities/mounts/MechMount.h"
#include "game/entities/mounts/MinigunMount.h"
#include "game/entities/mounts/MotorcycleMount.h"
#include "game/entities/mounts/PlaneMount.h"
#include "game/entities/vehicles/VehicleRigs.h"
#include "game/entities/weapons/MechWeapon.h"
#include "game/entities/weapons/MinigunWeapon.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

constexpr const char* kMountLayer = "Friendly";

using P = AnimatorControllerParameterType;

// The controller holds parameters alone, without layers or states. Each call makes a new one, so
// two mounts built from one template don't share it.
std::shared_ptr<RuntimeAnimatorController> Controller(const char* name,
                                                      std::initializer_list<std::pair<const char*, P>> parameters) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = name;
    for (const auto& [parameter, type] : parameters) {
        AnimatorParameterDef made;
        made.name = parameter;
        made.type = type;
        controller->parameters.push_back(made);
    }
    return controller;
}

// The body every mount shares: a box on the friendly layer moved by position, its seat, its
// looping engine, its damage stages (hidden until hurt) and its kind.
template <class TMount>
TMount& Body(ObjectBuilder& root, const Vector3& size, MountType type, PoolKey key) {
    root.Layer(LayerMask::NameToLayer(kMountLayer));
    auto& box = root.Add<BoxCollider>();
    box.SetSize(size);
    // Half the height puts the bottom of the box on the mount's origin: 1.4 high gives a centre at
    // 0.7.
    box.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    // Kinematic, so forces and collisions don't push the mount; its controller decides where it
    // goes.
    root.Add<Rigidbody>().SetIsKinematic(true);
    auto& mount = root.Add<TMount>();
    mount.mountType = type;
    // The key's name is also what Register builds the prefab path from, so the key passed to Body
    // has to match the mount's row there.
    mount.SetPoolKey(std::string(Enum<PoolKey>::Name(key)));
    mount.audioSource = &root.Child("EngineSound").Add<AudioSource>();
    ObjectBuilder stages = root.Child("DamageStages");
    for (int i = 0; i < MountTemplates::kDamageStages; ++i) {
        // damageStages[i] is Damage_<i>, in the order made.
        mount.damageStages.emplace_back(stages.Child("Damage_" + std::to_string(i)).Active(false).object());
    }
    mount.isDamageStageAdditive = true;
    // Left empty here. The mech finds it again by this name to put its animator on it.
    root.Child("Model");
    return mount;
}

// The muzzle is a child of the gun, 0.6 in front of it, so it follows the gun. `holder` need not
// be the root: the plane hangs its bombs on the flying body.
template <class TWeapon>
TWeapon& Weapon(ObjectBuilder& holder, const char* name, WeaponType type, const Vector3& at) {
    ObjectBuilder gun = holder.Child(name).At(at);
    auto& weapon = gun.Add<TWeapon>();
    weapon.weaponType = type;
    weapon.muzzle = gun.Child("WeaponPos").At({0.0f, 0.0f, 0.6f}).transform();
    return weapon;
}

// Needs the mount that Body returns. It places the seat directly on the root, so it doesn't suit a
// mount whose body moves apart from its root.
template <class TMount>
void Seat(ObjectBuilder& root, TMount& mount, float height) {
    mount.ridePoint = root.Child("Seat").At({0.0f, height, 0.0f}).transform();
}

// `side` is the offset along x. The parameter names are JeepMount's constants, so the animator
// knows each name by which the mount refers to it.
Animator& Gunner(ObjectBuilder& root, const char* name, float side) {
    auto& gunner = root.Child(name).At({side, 1.2f, -0.8f}).Add<Animator>();
    gunner.SetController(Controller("JeepGunner", {{JeepMount::kIdle, P::Trigger},
                                                   {JeepMount::kIsAiming, P::Bool},
                                                   {JeepMount::kShoot, P::Trigger}}));
    return gunner;
}

}  // namespace

void MountTemplates::BuildHorse(ObjectBuilder& root) {
    auto& horse = Body<HorseMount>(root, {0.8f, 1.6f, 2.0f}, MountType::HORSE, PoolKey::Mount_Horse_1);
    // Body has just switched this on, so it must be cleared after that call.
    horse.isDamageStageAdditive = false;
    horse.animal = &root.Add<AnimalController>();
    Seat(root, horse, 1.3f);
    horse.mountWeapons.emplace_back(&Weapon<MauserWeapon>(root, "Rifle", WeaponType::MAUSER_RIFLE, {0.3f, 1.6f, 0.4f}));
}

void MountTemplates::BuildJeep(ObjectBuilder& root) {
    auto& jeep = Body<JeepMount>(root, {1.8f, 1.4f, 3.2f}, MountType::JEEP, PoolKey::Mount_Jeep_1);
    jeep.speed = 9.0f;
    jeep.idleSound = SoundType::JEEP_IDLE;
    jeep.movingSound = SoundType::JEEP_MOVING;
    jeep._vehicleController = &root.Add<VehicleController>();
    Seat(root, jeep, 0.9f);
    // The gunners sit at x -0.5 and 0.5, each with an animator and controller of its own, so one
    // can shoot while the other stays idle.
    jeep.shooterSoldierLeft = &Gunner(root, "GunnerLeft", -0.5f);
    jeep.shooterSoldierRight = &Gunner(root, "GunnerRight", 0.5f);
    jeep.mountWeapons.emplace_back(&Weapon<MauserWeapon>(root, "Gun", WeaponType::MOUNT_JEEP, {0.0f, 1.6f, -0.6f}));
}

// Also the base of the single motorcycle in Register, so a change here reaches both.
void MountTemplates::BuildMotorcycle(ObjectBuilder& root) {
    auto& bike = Body<MotorcycleMount>(root, {0.8f, 1.2f, 2.0f}, MountType::MOTORCYCLE, PoolKey::Mount_Motorcycle_1);
    bike.idleSound = SoundType::MOTOR_IDLE;
    bike.movingSound = SoundType::MOTOR_MOVING;
    bike._vehicleController = &root.Add<VehicleController>();
    Seat(root, bike, 0.8f);
    bike.mountWeapons.emplace_back(
        &Weapon<MauserWeapon>(root, "Gun", WeaponType::MOUNT_MOTORCYCLE, {0.6f, 1.0f, 0.4f}));
}

void MountTemplates::BuildMech(ObjectBuilder& root) {
    auto& mech = Body<MechMount>(root, {2.0f, 3.5f, 2.0f}, MountType::MECH, PoolKey::Mount_Mech_1);
    mech.vehicleController = &root.Add<VehicleController>();
    // The animator goes on "Model", and the IK control joins it there with a pointer to that same
    // animator.
    ObjectBuilder model = root.Find("Model");
    auto& animator = model.Add<Animator>();
    animator.SetController(Controller("Mech", {{MechMount::kVelocityX, P::Float},
                                               {MechMount::kVelocityY, P::Float},
                                               {MechMount::kIsWalking, P::Bool},
                                               {MechMount::kIsAiming, P::Bool}}));
    mech.mechAnimator = &animator;
    auto& ik = model.Add<IKControl>();
    ik.animator = &animator;
    ik.allowSpineRot = true;
    ik.spine = model.Child("Spine").At({0.0f, 2.4f, 0.0f}).transform();
    mech.ikControl = &ik;
    Seat(root, mech, 2.8f);
    auto& gun = Weapon<MechWeapon>(root, "Guns", WeaponType::MOUNT_MECH_GUN, {0.0f, 2.6f, 0.8f});
    // Weapon returns the component and not the builder, so the gun object is found again by name.
    // The two muzzles, at x -0.8 and 0.8, come on top of the middle one that Weapon made.
    gun.muzzle1 = root.Find("Guns").Child("Muzzle_1").At({-0.8f, 0.0f, 0.8f}).transform();
    gun.muzzle2 = root.Find("Guns").Child("Muzzle_2").At({0.8f, 0.0f, 0.8f}).transform();
    mech.mountWeapons.emplace_back(&gun);
}

void MountTemplates::BuildMinigun(ObjectBuilder& root) {
    auto& turret = Body<MinigunMount>(root, {1.2f, 1.4f, 1.2f}, MountType::MINI_GUN, PoolKey::Mount_Minigun_1);
    turret.idleSound = SoundType::MINI_GUN;
    turret.maxAmmoCount = 1000;
    // Limits the turret's mask to the "Enemy" layer, while its own body is on "Friendly".
    turret.enemyLayerMask = LayerMask::GetMask({"Enemy"});
    Seat(root, turret, 0.6f);
    auto& gun = Weapon<MinigunWeapon>(root, "Minigun", WeaponType::MOUNT_MINIGUN, {0.0f, 1.2f, 0.4f});
    gun.barrel = root.Find("Minigun").Child("Barrel").transform();
    // Turret and gun share one muzzle transform, so both work from the same point.
    turret.weaponMuzzle = gun.muzzle;
    turret.mountWeapons.emplace_back(&gun);
    // Walking into it mans it.
    ObjectBuilder boarding = root.Child("BoardingArea");
    // The zone is 2.5 wide around a body of 1.2, so it reaches 0.65 beyond each side. It has to be
    // a trigger: as a solid box it would stop the unit instead of letting it in.
    auto& area = boarding.Add<BoxCollider>();
    area.SetSize({2.5f, 2.0f, 2.5f});
    area.SetCenter({0.0f, 1.0f, 0.0f});
    area.SetIsTrigger(true);
    auto& seat = boarding.Add<GenericUnitInteractable>();
    seat._interactableType = InteractableType::MINI_GUN_MOUNT_INTERACTABLE;
    // Leads from the boarding zone back to the turret, since the zone is a child object without a
    // mount of its own.
    seat.rootUnit = &turret;
}

void MountTemplates::BuildPlane(ObjectBuilder& root) {
    auto& plane = Body<PlaneMount>(root, {3.0f, 1.2f, 3.0f}, MountType::PLANE, PoolKey::Mount_Plane_1);
    plane.idleSound = SoundType::PLANE_IDLE;
    plane.movingSound = SoundType::PLANE_MOVING;
    plane.bombCount = 4;
    plane.detectRadius = 3.0f;
    auto& controller = root.Add<PlaneController>();
    plane.planeController = &controller;
    // Seat, driver and bomb bay hang on this child, which is the controller's movement root, so
    // they move with it. The box and the hit point marker stay on the outer root.
    ObjectBuilder flying = root.Child("FlyingBody");
    controller.planeMovementRoot = flying.transform();
    plane.ridePoint = flying.Child("Seat").At({0.0f, 0.8f, -0.4f}).transform();
    plane.driverRootPos = flying.Child("DriverRoot").transform();
    // The bombs go into baseWeapon, whereas the other mounts' guns go into mountWeapons.
    plane.baseWeapon = &Weapon<BombWeapon>(flying, "BombBay", WeaponType::MOUNT_PLANE, {0.0f, -0.3f, 0.0f});
    plane.hitPointIndicator = root.Child("HitPoint").Active(false).transform();
    plane.pfDestroyed = Resources::Load<GameObject>(VehicleRigs::kPlaneWreckPath);
}

void MountTemplates::Register() {
    struct Row {
        PoolKey key;
        // A plain function pointer is enough: the builders are static, and the lambda below
        // captures nothing.
        void (*build)(ObjectBuilder&);
    };
    const Row rows[] = {
        {PoolKey::Mount_Horse_1, BuildHorse},
        {PoolKey::Mount_Jeep_1, BuildJeep},
        {PoolKey::Mount_Motorcycle_1, BuildMotorcycle},
        {PoolKey::Mount_MotorcycleSingle_1,
         [](ObjectBuilder& root) {
             // The motorcycle's builder leaves its own type and pool key behind, so both are
             // overwritten. Otherwise this mount would carry the name Mount_Motorcycle_1.
             BuildMotorcycle(root);
             auto* bike = root.object()->GetComponent<MotorcycleMount>();
             bike->mountType = MountType::MOTORCYCLE_SINGLE;
             bike->SetPoolKey(std::string(Enum<PoolKey>::Name(PoolKey::Mount_MotorcycleSingle_1)));
         }},
        {PoolKey::Mount_Mech_1, BuildMech},
        {PoolKey::Mount_Minigun_1, BuildMinigun},
        {PoolKey::Mount_Plane_1, BuildPlane},
    };
    for (const Row& row : rows) {
        Resources::RegisterTemplate("Prefabs/" + std::string(Enum<PoolKey>::Name(row.key)), row.build);
    }
}

}  // namespace sv
