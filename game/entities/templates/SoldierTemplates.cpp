#include "game/entities/templates/SoldierTemplates.h"

#include <memory>

#include "game/data/config/FootSoldierMeshMap.h"
#include "game/data/enums/PoolKey.h"
#include "game/entities/animation/UnitAnimation.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/UnitController.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

constexpr float kCapsuleRadius = 0.4f;
constexpr float kCapsuleHeight = 2.0f;
const std::vector<float> kRifleSpeeds = {3.4f, 3.6f, 3.8f};
const std::vector<float> kHeavySpeeds = {2.8f, 3.0f};

struct ClipRow {
    ClipType type;
    const char* name;
    float length;
    WrapMode wrap;
};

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
        auto clip = std::make_shared<AnimationClip>(AnimationClip{row.name, row.length, row.wrap});
        player.AddClip(clip, row.name);
        animation.clips.push_back({row.type, clip});
    }
    animation.animation = &player;
}

std::shared_ptr<Material> LevelMaterial(const char* kind, std::int32_t team, int level) {
    return std::make_shared<Material>("Soldier_" + std::string(team == 0 ? "F" : "E") + "_" + kind + "_L" +
                                      std::to_string(level));
}

}  // namespace

void BuildFootSoldier(ObjectBuilder& root, const SoldierLook& look) {
    root.Layer(LayerMask::NameToLayer(look.team == 0 ? "Friendly" : "Enemy"));
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0.0f, kCapsuleHeight * 0.5f, 0.0f});
    capsule.SetRadius(kCapsuleRadius);
    capsule.SetHeight(kCapsuleHeight);
    auto& body = root.Add<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& mover = root.Add<UnitController>();
    mover.rb = &body;
    mover.col = &capsule;

    // The model comes first: the authoring aids look for renderers and bones under it.
    ObjectBuilder model = root.Child("Model");
    auto& soldier = root.Add<FootSolider>();
    auto& animation = model.Add<UnitAnimation>();
    AddClips(model, animation);
    for (const char* part : kBodyParts) {
        ObjectBuilder piece = model.Child(part);
        piece.Add<MeshFilter>();
        piece.Add<MeshRenderer>();
    }
    root.Child("WeaponPos").At({0.0f, 1.2f, 0.5f});
    root.Child("Disc");
    soldier.weaponList = &root.Child("Weapons").Add<WeaponList>();
    ObjectBuilder buff = root.Child("BuffEffect").Active(false);
    buff.Add<ParticleSystem>();
    soldier.buffEffect = buff.object();
    soldier.injuredIcon = root.Child("InjuredIcon").At({0.0f, 2.4f, 0.0f}).Active(false).transform();

    soldier.unitController = &mover;
    soldier.unitAnimation = &animation;
    soldier.speedPerLevel = look.speedPerLevel;
    soldier.unitMeshMapPerLevel = {0, 1, 2};
    soldier.footSoldierMeshMap = Resources::Load<FootSoldierMeshMap>(FootSoldierMeshMap::kPath);
    soldier.AutoFindRenderers();
    soldier.AutoFindBoneMesh();
    for (int level = 0; level < look.materialLevels; ++level) {
        soldier.defaultMaterials.push_back(LevelMaterial("Default", look.team, level));
        soldier.hitMaterials.push_back(LevelMaterial("Hit", look.team, level));
    }
}

void RegisterSoldierTemplates() {
    struct Row {
        PoolKey key;
        std::int32_t team;
        const std::vector<float>* speeds;
    };
    const Row rows[] = {
        {PoolKey::Solider_Rifle_F, 0, &kRifleSpeeds},  {PoolKey::Solider_Rifle_E, 1, &kRifleSpeeds},
        {PoolKey::Soldier_Big_F, 0, &kHeavySpeeds},    {PoolKey::Soldier_Big_E, 1, &kHeavySpeeds},
        {PoolKey::Ranger_1_1, 0, &kRifleSpeeds},       {PoolKey::Brigade_1_2, 0, &kRifleSpeeds},
        {PoolKey::Recon_1_3, 0, &kRifleSpeeds},        {PoolKey::Enforcer_2_1, 0, &kRifleSpeeds},
        {PoolKey::Phantom_2_2, 0, &kRifleSpeeds},      {PoolKey::Mustache_2_3, 0, &kRifleSpeeds},
        {PoolKey::Spectre_3_1, 0, &kRifleSpeeds},      {PoolKey::Marauder_3_2, 0, &kRifleSpeeds},
        {PoolKey::Deadeye_3_3, 0, &kRifleSpeeds},      {PoolKey::Commando_4_1, 0, &kRifleSpeeds},
        {PoolKey::Pyro_4_2, 0, &kRifleSpeeds},         {PoolKey::Rembo_4_3, 0, &kRifleSpeeds},
    };
    for (const Row& row : rows) {
        const std::string key = Enum<PoolKey>::ToString(row.key);
        Resources::RegisterTemplate("Prefabs/" + key, [row, key](ObjectBuilder& root) {
            BuildFootSoldier(root, {row.team, *row.speeds});
            root.object()->GetComponent<FootSolider>()->SetPoolKey(key);
        });
    }
}

}  // namespace sv
