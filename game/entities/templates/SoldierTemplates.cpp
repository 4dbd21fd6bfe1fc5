/*
 * Builds the foot soldiers, the boss's body and the player, and registers the foot soldiers and
 * the player as prefabs. BuildSoldier makes the common body for a given soldier and mover type:
 * collider, model with clips, weapon list, meshes and materials per level. The player then adds
 * his animator, rigs, leader aura and currency rig on top, which uses parts the common body has
 * already set. Foot soldiers get their pool key after the build, while the player sets his own.
 */
#include "game/entities/templates/SoldierTemplates.h"

#include <memory>

#include "game/data/config/FootSoldierMeshMap.h"
#include "game/data/enums/PoolKey.h"
#include "game/entities/animation/PlayerRigAnimation.h"
#include "game/entities/animation/UnitAnimation.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "game/entities/interaction/TriggerUtil.h"
#include "game/entities/units/BossSolider.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/LeaderEffect.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/units/UnitController.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Rig.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// With a height of 2 and its centre at half of that, the capsule stands on the soldier's origin.
constexpr float kCapsuleRadius = 0.4f;
constexpr float kCapsuleHeight = 2.0f;
// One speed per level. The registration rows keep pointers to the rifle and heavy lists, so these
// must stay at file level.
const std::vector<float> kRifleSpeeds = {3.4f, 3.6f, 3.8f};
const std::vector<float> kHeavySpeeds = {2.8f, 3.0f};
const std::vector<float> kPlayerSpeeds = {5.0f, 5.4f, 5.8f};
constexpr float kLeaderHitBonus = 0.25f;
constexpr int kPlayerLooks = 3;

// A row is one clip known in two ways: by name in the Animation player and by type in
// UnitAnimation.
struct ClipRow {
    ClipType type;
    const char* name;
    float length;
    WrapMode wrap;
};

// Run, idle and injured clips loop. Aim and die use ClampForever, which holds the last pose, so a
// dead soldier stays down. Fire and push back play once.
constexpr ClipRow kClips[] = {
    {ClipType::MOVE, "Soldier_Run", 0.8f, WrapMode::Loop},
    {ClipType::AIM, "Soldier_Aim", 0.5f, WrapMode::ClampForever},
    {ClipType::FIRE, "Soldier_Fire", 0.3f, WrapMode::Once},
    {ClipType::DIE, "Soldier_Die", 1.2f, WrapMode::ClampForever},
    {ClipType::IDLE, "Soldier_Idle", 1.0f, WrapMode::Loop},
    {ClipType::INJURED, "Soldier_Injured", 1.0f, WrapMode::Loop},
    {ClipType::AIM_MOVE, "Soldier_AimRun", 0.8f, WrapMode::Loop},
    {ClipType::PUSH_BACK, "Soldier_PushBack", 1.0f, WrapMode::Once},
};

// The body parts whose meshes the mesh map swaps by level.
constexpr const char* kBodyParts[] = {"Body", "Helmet", "Pack"};

void AddClips(ObjectBuilder& model, UnitAnimation& animation) {
    auto& player = model.Add<Animation>();
    for (const ClipRow& row : kClips) {
        // The same clip object goes to both lists, so a change to it is seen through either. The
        // clips are made anew for each soldier.
        auto clip = std::make_shared<AnimationClip>(AnimationClip{row.name, row.length, row.wrap});
        player.AddClip(clip, row.name);
        animation.clips.push_back({row.type, clip});
    }
    animation.animation = &player;
}

// Default for team 0 at level 1 is named Soldier_F_Default_L1; a team other than 0 gets E. Each
// call makes a new material, so soldiers don't share them.
std::shared_ptr<Material> LevelMaterial(const char* kind, std::int32_t team, int level) {
    return std::make_shared<Material>("Soldier_" + std::string(team == 0 ? "F" : "E") + "_" + kind +
                                      "_L" + std::to_string(level));
}

// The body every soldier shares, with the soldier and mover kinds of the template.
template <class TSoldier, class TController>
TSoldier& BuildSoldier(ObjectBuilder& root, const SoldierLook& look, const char* layer) {
    root.Layer(LayerMask::NameToLayer(layer));
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0.0f, kCapsuleHeight * 0.5f, 0.0f});
    capsule.SetRadius(kCapsuleRadius);
    capsule.SetHeight(kCapsuleHeight);
    auto& body = root.Add<Rigidbody>();
    // Kinematic and without gravity, so the physics neither pushes the soldier nor lets him fall;
    // the mover below holds this body and the capsule.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& mover = root.Add<TController>();
    mover.rb = &body;
    mover.col = &capsule;

    // The model comes first: the authoring aids look for renderers and bones under it.
    ObjectBuilder model = root.Child("Model");
    auto& soldier = root.Add<TSoldier>();
    auto& animation = model.Add<UnitAnimation>();
    AddClips(model, animation);
    for (const char* part : kBodyParts) {
        ObjectBuilder piece = model.Child(part);
        piece.Add<MeshFilter>();
        piece.Add<MeshRenderer>();
    }
    // This object and "Disc" are not stored in a field here, so their names are the only handle on
    // them.
    root.Child("WeaponPos").At({0.0f, 1.2f, 0.5f});
    root.Child("Disc");
    soldier.weaponList = &root.Child("Weapons").Add<WeaponList>();
    // Made inactive and kept as an object, so the buff is shown by activating it.
    ObjectBuilder buff = root.Child("BuffEffect").Active(false);
    buff.Add<ParticleSystem>();
    soldier.buffEffect = buff.object();
    soldier.injuredIcon =
        root.Child("InjuredIcon").At({0.0f, 2.4f, 0.0f}).Active(false).transform();

    soldier.unitController = &mover;
    soldier.unitAnimation = &animation;
    soldier.speedPerLevel = look.speedPerLevel;
    // Level n uses entry n of the mesh map. The player empties this list again after the common
    // build.
    soldier.unitMeshMapPerLevel = {0, 1, 2};
    soldier.footSoldierMeshMap = Resources::Load<FootSoldierMeshMap>(FootSoldierMeshMap::kPath);
    // Both searches run after the model and its parts exist; a part added later would not be among
    // what they found.
    soldier.AutoFindRenderers();
    soldier.AutoFindBoneMesh();
    // The two lists grow together, so defaultMaterials[n] and hitMaterials[n] belong to the same
    // level. `materialLevels` keeps its default where a look gives only team and speeds.
    for (int level = 0; level < look.materialLevels; ++level) {
        soldier.defaultMaterials.push_back(LevelMaterial("Default", look.team, level));
        soldier.hitMaterials.push_back(LevelMaterial("Hit", look.team, level));
    }
    return soldier;
}

AnimatorParameterDef Parameter(const char* name, AnimatorControllerParameterType type) {
    AnimatorParameterDef made;
    made.name = name;
    made.type = type;
    return made;
}

// The player's animator: the parameters he sets and, on the weapon layer, the states his rigs
// follow.
std::shared_ptr<RuntimeAnimatorController> PlayerController() {
    using P = AnimatorControllerParameterType;
    // Built anew on each call, so it belongs to one player. Parameter names come from
    // PlayerSoldier's constants; a name typed by hand could differ from the one he sets without
    // any compile error.
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = "PlayerAnimator";
    for (const char* trigger :
         {PlayerSoldier::kHorseMount, PlayerSoldier::kIdle, PlayerSoldier::kDie,
          PlayerSoldier::kShoot, PlayerSoldier::kFallBack}) {
        controller->parameters.push_back(Parameter(trigger, P::Trigger));
    }
    controller->parameters.push_back(Parameter(PlayerSoldier::kIsAiming, P::Bool));
    controller->parameters.push_back(Parameter(PlayerSoldier::kIsWalking, P::Bool));
    controller->parameters.push_back(Parameter(PlayerSoldier::kVelocityX, P::Float));
    controller->parameters.push_back(Parameter(PlayerSoldier::kVelocityY, P::Float));
    const auto state = [](const char* name, float length, bool loop) {
        AnimatorStateDef made;
        made.name = name;
        made.length = length;
        made.loop = loop;
        return made;
    };
    // A move to `to` from any state (or from `from` once it has played through).
    const auto move = [](const char* from, const char* to, const char* trigger) {
        // An empty `from` stands for any state.
        AnimatorTransition made;
        made.from = from;
        made.to = to;
        if (trigger != nullptr) {
            AnimatorCondition condition;
            condition.parameter = trigger;
            made.conditions.push_back(condition);
        } else {
            // With no trigger there is no condition to meet, so the end of the state itself has to
            // start the move.
            made.hasExitTime = true;
        }
        return made;
    };

    AnimatorLayerDef body;
    body.states = {state("Locomotion", 1.0f, true), state("Riding", 1.0f, true),
                   state("Fall Back", 1.2f, false)};
    // Neither riding nor falling back ends by itself: it takes a trigger, and kIdle is the one
    // that leads back to Locomotion.
    body.transitions = {move("", "Riding", PlayerSoldier::kHorseMount),
                        move("", "Fall Back", PlayerSoldier::kFallBack),
                        move("", "Locomotion", PlayerSoldier::kIdle)};
    // Switches on the IK pass for this layer, which the IKControl added in AddPlayerRig works in.
    body.ikPass = true;
    using Rigs = PlayerWeaponAnimatorRigBlend;
    AnimatorLayerDef weapon;
    weapon.name = "Weapon";
    // Three of the state names are constants of the rig blend, which follows this layer, so both
    // sides use the same strings.
    weapon.states = {state("Holding Rifle", 1.0f, true), state(Rigs::kFiringState, 0.3f, false),
                     state(Rigs::kSittingState, 1.0f, true), state(Rigs::kDeathState, 1.5f, false)};
    // A shot goes to the firing state for 0.3 and then returns to "Holding Rifle" without a
    // trigger. kHorseMount and kIdle also appear in the body layer, so one trigger moves both
    // layers; kDie moves this one alone.
    weapon.transitions = {move("", Rigs::kFiringState, PlayerSoldier::kShoot),
                          move(Rigs::kFiringState, "Holding Rifle", nullptr),
                          move("", Rigs::kSittingState, PlayerSoldier::kHorseMount),
                          move("", Rigs::kDeathState, PlayerSoldier::kDie),
                          move("", "Holding Rifle", PlayerSoldier::kIdle)};
    // The order fixes the layer indices: body is 0 and weapon is 1.
    controller->layers = {body, weapon};
    return controller;
}

// Neither starts by itself nor repeats, so the effect shows when code plays it.
ParticleSystem& Burst(const ObjectBuilder& at) {
    auto& burst = at.Add<ParticleSystem>();
    burst.main.playOnAwake = false;
    burst.main.loop = false;
    return burst;
}

// The hands, gaze and spine in the IK pass, and the gun root and rigs that follow the aim.
void AddPlayerRig(ObjectBuilder& model, PlayerSoldier& soldier, Animator& animator) {
    // Goes on the model, next to the animator it is given. The gun root receives both, so they
    // have to exist before it.
    auto& ik = model.Add<IKControl>();
    ik.animator = &animator;
    ik.spine = model.Child("Spine").At({0.0f, 1.2f, 0.0f}).transform();
    soldier.ikControl = &ik;
    ObjectBuilder gun = model.Child("GunRoot");
    auto& gunRoot = gun.Add<PlayerGunRootAnimationHandler>();
    gunRoot.gunRoot = gun.transform();
    // The two places the gun root can take: raised in front for aiming, lower and to the side when
    // idle.
    gunRoot.pointAim = model.Child("PointAim").At({0.0f, 1.3f, 0.4f}).transform();
    gunRoot.pointIdle = model.Child("PointIdle").At({0.2f, 1.0f, 0.2f}).transform();
    gunRoot.playerAnimator = &animator;
    gunRoot.ikControl = &ik;
    auto& rigs = gun.Add<PlayerWeaponAnimatorRigBlend>();
    rigs.playerAnimator = &animator;
    rigs.idleRig = &gun.Child("IdleRig").Add<Rig>();
    rigs.aimRig = &gun.Child("AimRig").Add<Rig>();
    rigs.fireRig = &gun.Child("FireRig").Add<Rig>();
    // Copies the pointer that BuildSoldier set, so this must run after the common body is built.
    rigs.weaponList = soldier.weaponList;
}

}  // namespace

// A team other than 0 lands on the "Enemy" layer, the same split LevelMaterial uses for its names.
void BuildFootSoldier(ObjectBuilder& root, const SoldierLook& look) {
    BuildSoldier<FootSolider, UnitController>(root, look, look.team == 0 ? "Friendly" : "Enemy");
}

// The layer is "Enemy" whatever look.team says, though the team still picks the material names.
// Returning the soldier lets the caller add the rest of the boss.
BossSolider& BuildBossSoldier(ObjectBuilder& root, const SoldierLook& look) {
    return BuildSoldier<BossSolider, UnitController>(root, look, "Enemy");
}

void BuildPlayerSoldier(ObjectBuilder& root) {
    // Team 0 gives him the friendly material names, but he has a collision layer of his own
    // instead of "Friendly".
    auto& soldier = BuildSoldier<PlayerSoldier, PlayerUnitController>(root, {0, kPlayerSpeeds},
                                                                      "PlayerCollision");
    // The player changes his looks by visual root, not by body meshes.
    soldier.unitMeshMapPerLevel.clear();
    // One radius per level, three like his speeds, so a new level needs an entry in both.
    soldier.playerBoostRadius = {6.0f, 7.0f, 8.0f};
    soldier.playerBonusHitChancePercentageMultiplier = kLeaderHitBonus;

    ObjectBuilder model = root.Find("Model");
    // Must come before AddPlayerRig, which hands this animator to the IK control, the gun root and
    // the rigs.
    auto& animator = model.Add<Animator>();
    animator.SetController(PlayerController());
    soldier.animator = &animator;
    for (int level = 0; level < kPlayerLooks; ++level) {
        // Only Look_0 starts visible, and visualRoots[n] is Look_<n>. The looks are children of
        // the model, so they move with it.
        soldier.visualRoots.emplace_back(
            model.Child("Look_" + std::to_string(level)).Active(level == 0).object());
    }
    AddPlayerRig(model, soldier, animator);

    // On a layer of its own, which meets friendly units only: the aura, carried by the
    // player's body, must not walk him into the zones and tags around him.
    ObjectBuilder aura =
        root.Child("LeaderEffect").Layer(LayerMask::NameToLayer("LeaderAura")).Active(false);
    aura.Add<SphereCollider>();
    // Collider, trigger helper and effect share the aura object, so activating that one object
    // brings in all three together with their particles.
    auto& leader = aura.Add<LeaderEffect>();
    leader.triggerUtil = &aura.Add<TriggerUtil>();
    leader.mainParticle = &aura.Child("Main").Add<ParticleSystem>();
    leader.subParticle = &aura.Child("Sub").Add<ParticleSystem>();

    soldier.resurrectParticle = &Burst(root.Child("Resurrect"));
    soldier.rankUpgradeParticle = &Burst(root.Child("RankUpgrade"));
    // Takes the soldier as well as the root, so it comes after his own parts are in place.
    CurrencyRigs::BuildPlayerRig(root, &soldier);
    soldier.SetPoolKey(Enum<PoolKey>::ToString(PoolKey::PlayerPrefab));
}

void RegisterSoldierTemplates() {
    struct Row {
        PoolKey key;
        std::int32_t team;
        // Points to a list at file level, so the copy of the row in each template stays good after
        // this function returns.
        const std::vector<float>* speeds;
    };
    const Row rows[] = {
        {PoolKey::Solider_Rifle_F, 0, &kRifleSpeeds}, {PoolKey::Solider_Rifle_E, 1, &kRifleSpeeds},
        {PoolKey::Soldier_Big_F, 0, &kHeavySpeeds},   {PoolKey::Soldier_Big_E, 1, &kHeavySpeeds},
        {PoolKey::Ranger_1_1, 0, &kRifleSpeeds},      {PoolKey::Brigade_1_2, 0, &kRifleSpeeds},
        {PoolKey::Recon_1_3, 0, &kRifleSpeeds},       {PoolKey::Enforcer_2_1, 0, &kRifleSpeeds},
        {PoolKey::Phantom_2_2, 0, &kRifleSpeeds},     {PoolKey::Mustache_2_3, 0, &kRifleSpeeds},
        {PoolKey::Spectre_3_1, 0, &kRifleSpeeds},     {PoolKey::Marauder_3_2, 0, &kRifleSpeeds},
        {PoolKey::Deadeye_3_3, 0, &kRifleSpeeds},     {PoolKey::Commando_4_1, 0, &kRifleSpeeds},
        {PoolKey::Pyro_4_2, 0, &kRifleSpeeds},        {PoolKey::Rembo_4_3, 0, &kRifleSpeeds},
    };
    // Registered apart from the table because his builder needs no team or speeds and sets the
    // pool key itself.
    Resources::RegisterTemplate("Prefabs/" + Enum<PoolKey>::ToString(PoolKey::PlayerPrefab),
                                BuildPlayerSoldier);
    for (const Row& row : rows) {
        const std::string key = Enum<PoolKey>::ToString(row.key);
        // Row and key are copied, since both are locals of the loop. The pool key follows the
        // build because the FootSolider it is set on is created there.
        Resources::RegisterTemplate("Prefabs/" + key, [row, key](ObjectBuilder& root) {
            BuildFootSoldier(root, {row.team, *row.speeds});
            root.object()->GetComponent<FootSolider>()->SetPoolKey(key);
        });
    }
}

}  // namespace sv
