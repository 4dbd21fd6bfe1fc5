/*
 * Builds the templates for the minigun nest, the stretcher team, the mine, the destructible walls
 * and the bosses, and registers each under its pool key. A builder adds components and named
 * children to the root, then points the main component's fields at them. Registration wraps the
 * builder in a lambda that runs it first and then sets the pool key on the root's BaseUnitMono, so
 * every builder has to leave such a component there.
 */
#include "game/entities/templates/ExtraUnitTemplates.h"

#include <memory>
#include <string>

#include "game/data/enums/PoolKey.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/units/BossSolider.h"
#include "game/entities/units/DestructibleBuilding.h"
#include "game/entities/units/LifeSaverUnit.h"
#include "game/entities/units/MineUnit.h"
#include "game/entities/units/MinigunUnit.h"
#include "game/entities/animation/UnitAnimation.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

constexpr int kPiecesPerPhase = 4;
constexpr float kPieceMass = 0.1f;
constexpr float kMineTrigger = 1.5f;
constexpr float kMineBlast = 3.0f;
constexpr float kLifeSaverSpeed = 4.0f;
constexpr float kBossMeleeDelay = 8.0f;
constexpr float kBossMeleeRange = 6.0f;
const std::vector<float> kBossSpeeds = {2.6f, 2.8f, 3.0f};

// The effect neither starts by itself nor repeats, so it stays still until code plays it. The
// const reference lets callers pass the result of Child() directly.
ParticleSystem& OneShot(const ObjectBuilder& at) {
    auto& burst = at.Add<ParticleSystem>();
    burst.main.playOnAwake = false;
    burst.main.loop = false;
    return burst;
}

// Raising the centre by half the height stands the box on the root's origin: a height of 1.2 puts
// the centre at 0.6 and the box from 0 to 1.2.
void SolidBody(ObjectBuilder& root, const Vector3& size) {
    root.Layer(LayerMask::NameToLayer("Enemy"));
    auto& box = root.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    root.Add<Rigidbody>().SetIsKinematic(true);
}

// Each call makes a new Material, so two calls with the same name do not share one.
std::shared_ptr<Material> Look(const std::string& name) {
    return std::make_shared<Material>(name);
}

// The controller carries just the one parameter. Its name comes from LifeSaverUnit's own constant,
// so the unit and the controller cannot drift apart.
std::shared_ptr<RuntimeAnimatorController> BearerController() {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = "StretcherBearer";
    AnimatorParameterDef walking;
    walking.name = LifeSaverUnit::kIsWalking;
    walking.type = AnimatorControllerParameterType::Bool;
    controller->parameters.push_back(walking);
    return controller;
}

}  // namespace

void ExtraUnitTemplates::BuildMinigunNest(ObjectBuilder& root) {
    SolidBody(root, {2.0f, 1.2f, 2.0f});
    ObjectBuilder model = root.Child("Model");
    ObjectBuilder sandbags = model.Child("Sandbags");
    sandbags.Add<MeshRenderer>();
    auto& nest = root.Add<MinigunUnit>();
    auto& animation = model.Add<UnitAnimation>();
    animation.animation = &model.Add<Animation>();
    nest.unitAnimation = &animation;

    // The gun sits level with the top of the 1.2-high box, and WeaponPos one unit ahead of it, at
    // (0, 1.2, 1) from the root.
    ObjectBuilder gun = root.Child("GunRoot").At({0.0f, 1.2f, 0.0f});
    gun.Child("Barrels").Add<MeshRenderer>();
    gun.Child("WeaponPos").At({0.0f, 0.0f, 1.0f});
    nest.gunRoot = gun.transform();
    nest.weaponList = &gun.Child("Weapons").Add<WeaponList>();
    auto& loop = gun.Child("FireLoop").Add<AudioSource>();
    loop.loop = true;
    nest._audioSource = &loop;
    // The nest itself is on the Enemy layer, so its enemies are the layers of the player's side.
    nest.enemyLayerMask = LayerMask::GetMask({"Friendly", "FriendlyTank", "PlayerCollision"});
    // Called after the sandbags and barrels have their renderers, since a search made earlier
    // could not find them.
    nest.AutoFindRenderers();
    // Both lists grow together, so one index gives the default and the hit material of the same
    // level.
    for (const char* level : {"L0", "L1"}) {
        nest.defaultMaterials.push_back(Look(std::string("Minigun_Default_") + level));
        nest.hitMaterials.push_back(Look(std::string("Minigun_Hit_") + level));
    }
}

void ExtraUnitTemplates::BuildLifeSaver(ObjectBuilder& root) {
    root.Layer(LayerMask::NameToLayer("Friendly"));
    auto& mover = root.Add<CharacterController>();
    // A height of 2 around a centre at 1 puts the capsule's foot on the root's origin.
    mover.SetCenter({0.0f, 1.0f, 0.0f});
    mover.SetRadius(0.6f);
    mover.SetHeight(2.0f);
    auto& team = root.Add<LifeSaverUnit>();
    team._characterController = &mover;
    team.speed = kLifeSaverSpeed;
    // The sign of z also picks the field: Front at 0.9 becomes unitFront and Back at -0.9 becomes
    // unitBack. Each bearer gets a controller of his own.
    for (const auto& [name, z] : {std::pair{"Front", 0.9f}, std::pair{"Back", -0.9f}}) {
        auto& bearer = root.Child(std::string("Bearer_") + name).At({0.0f, 0.0f, z}).Add<Animator>();
        bearer.SetController(BearerController());
        (z > 0.0f ? team.unitFront : team.unitBack) = &bearer;
    }
    team.stretcherTransform = root.Child("Stretcher").At({0.0f, 0.9f, 0.0f}).transform();
}

void ExtraUnitTemplates::BuildMine(ObjectBuilder& root) {
    root.Layer(LayerMask::NameToLayer("Enemy"));
    auto& trigger = root.Add<SphereCollider>();
    trigger.SetRadius(kMineTrigger);
    trigger.SetIsTrigger(true);
    root.Add<Rigidbody>().SetIsKinematic(true);
    auto& mine = root.Add<MineUnit>();
    ObjectBuilder visual = root.Child("Visual");
    visual.Add<MeshRenderer>();
    mine.visualRoot = visual.object();
    mine.explosionParticle = &OneShot(root.Child("Explosion"));
    // The same constant sizes the trigger collider, which keeps the two radii equal. The blast
    // radius is twice as large, 3.0 against 1.5.
    mine.triggerExplosionRadius = kMineTrigger;
    mine.explosionRadius = kMineBlast;
    // Unlike the nest's mask, this one also includes Enemy, the layer the mine itself is on.
    mine.damageLayer =
        LayerMask::GetMask({"Friendly", "FriendlyTank", "PlayerCollision", "Enemy"});
}

void ExtraUnitTemplates::BuildDestructible(ObjectBuilder& root, int phases, const Vector3& size) {
    SolidBody(root, size);
    auto& building = root.Add<DestructibleBuilding>();
    std::vector<Transform*> phaseRoots;
    for (int phase = 0; phase < phases; ++phase) {
        // Every phase starts hidden, so none shows until the building activates one.
        ObjectBuilder look = root.Child("Phase_" + std::to_string(phase)).Active(false);
        look.Add<MeshRenderer>();
        for (int i = 0; i < kPiecesPerPhase; ++i) {
            // Spreads the pieces over the centres of four equal quarters: a width of 6 gives x =
            // -2.25, -0.75, 0.75 and 2.25. The 1.5 and the 4 both follow from kPiecesPerPhase and
            // have to change with it.
            ObjectBuilder piece = look.Child("Piece_" + std::to_string(i))
                                      .At({(static_cast<float>(i) - 1.5f) * size.x / 4.0f, size.y * 0.5f, 0.0f});
            piece.Add<MeshRenderer>();
            auto& body = piece.Add<Rigidbody>();
            // Kinematic bodies hold the pieces in place, where dynamic ones would fall as soon as
            // the phase is shown.
            body.SetIsKinematic(true);
            body.SetMass(kPieceMass);
        }
        OneShot(look.Child("Smoke"));
        phaseRoots.push_back(look.transform());
    }
    // The roots are passed in phase order and only once their pieces and smoke exist.
    building.AutoGeneratePhases(phaseRoots);
    building.AutoFindMeshes();
    ObjectBuilder crush = root.Child("CrushArea");
    auto& box = crush.Add<BoxCollider>();
    // Two units deeper than the solid box, so it reaches one unit past the front and back faces. A
    // unit stopped by the wall is therefore already inside this trigger.
    box.SetSize({size.x, size.y, size.z + 2.0f});
    box.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    box.SetIsTrigger(true);
    building.destructionBoxCollider = &box;
    building.destructionCastLayer = LayerMask::GetMask({"Friendly", "FriendlyTank", "PlayerCollision"});
    building.defaultMaterial = Look("Destructible_Default");
    building.hitMaterial = Look("Destructible_Hit");
}

void ExtraUnitTemplates::BuildBoss(ObjectBuilder& root, std::int32_t bossIndex) {
    // The soldier builder comes first because it creates the boss component and the material lists
    // that the rest of this method changes.
    BossSolider& boss = BuildBossSoldier(root, {1, kBossSpeeds});
    boss.meleeAttackDelay = kBossMeleeDelay;
    boss.meleeAttackRange = kBossMeleeRange;
    ObjectBuilder launcher = root.Child("Rockets").At({0.4f, 1.6f, 0.0f});
    auto& rockets = launcher.Add<BaseWeapon>();
    rockets.weaponType = WeaponType::HELICOPTER_ROCKET;
    rockets.muzzle = launcher.Child("Muzzle").At({0.0f, 0.0f, 0.5f}).transform();
    boss.rockets = &rockets;
    boss.meleeParticle = &OneShot(root.Child("ShockWave"));
    boss.meleeShake = &root.Child("Shake").Add<ImpulseSource>();
    // Each boss wears his own looks.
    for (std::size_t level = 0; level < boss.defaultMaterials.size(); ++level) {
        // Boss index 0 at level 1 gives "Boss_1_L1_Default" and "Boss_1_L1_Hit". The loop is
        // bounded by defaultMaterials, so hitMaterials must be at least as long.
        const std::string suffix = std::to_string(bossIndex + 1) + "_L" + std::to_string(level);
        boss.defaultMaterials[level] = Look("Boss_" + suffix + "_Default");
        boss.hitMaterials[level] = Look("Boss_" + suffix + "_Hit");
    }
}

void RegisterExtraUnitTemplates() {
    // Taking a std::function lets plain builders and capturing lambdas share this path. The name
    // and the builder are captured by value because the template outlives this call.
    const auto registerAs = [](PoolKey key, std::function<void(ObjectBuilder&)> build) {
        const std::string name = Enum<PoolKey>::ToString(key);
        Resources::RegisterTemplate("Prefabs/" + name, [name, build](ObjectBuilder& root) {
            build(root);
            // Has to follow the build, which is what adds the component.
            root.object()->GetComponent<BaseUnitMono>()->SetPoolKey(name);
        });
    };
    registerAs(PoolKey::Minigun_E, ExtraUnitTemplates::BuildMinigunNest);
    registerAs(PoolKey::Solider_LifeSaver_F, ExtraUnitTemplates::BuildLifeSaver);
    registerAs(PoolKey::Unit_Static_Mine, ExtraUnitTemplates::BuildMine);
    struct Wall {
        PoolKey key;
        int phases;
        Vector3 size;
    };
    for (const Wall& wall : {Wall{PoolKey::Unit_Static_Wall_1, 4, {6.0f, 1.5f, 1.0f}},
                             Wall{PoolKey::Unit_Static_Gate_1, 4, {5.0f, 3.0f, 1.0f}},
                             Wall{PoolKey::Unit_Static_Tower_1, 4, {3.0f, 6.0f, 3.0f}},
                             Wall{PoolKey::Static_Barrier, 3, {4.0f, 1.0f, 0.5f}}}) {
        // Captured by value, since the list being looped over is gone once the loop ends.
        registerAs(wall.key, [wall](ObjectBuilder& root) {
            ExtraUnitTemplates::BuildDestructible(root, wall.phases, wall.size);
        });
    }
    // The position in this array is the zero-based index BuildBoss receives, so the order decides
    // each boss's materials. The loop's bound of 4 must match the array's length.
    const PoolKey bosses[] = {PoolKey::Boss_1, PoolKey::Boss_2, PoolKey::Boss_3, PoolKey::Boss_4};
    for (std::int32_t i = 0; i < 4; ++i) {
        registerAs(bosses[i], [i](ObjectBuilder& root) { ExtraUnitTemplates::BuildBoss(root, i); });
    }
}

}  // namespace sv
