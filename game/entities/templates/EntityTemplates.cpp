#include "game/entities/templates/EntityTemplates.h"

#include <string>

#include "framework/pool/BasePoolObject.h"
#include "game/data/enums/PoolKey.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "game/entities/templates/BulletTemplates.h"
#include "game/entities/templates/HqBuildingTemplates.h"
#include "game/entities/templates/MountTemplates.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/templates/ExtraUnitTemplates.h"
#include "game/entities/templates/StrikeBuildingTemplates.h"
#include "game/entities/templates/WeaponTemplates.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/entities/vehicles/VehicleRigs.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"

namespace sv {

namespace {

// What a template holds under its root.
enum class Shape {
    Soldier,     // a muzzle "WeaponPos" and a ground marker "Disc"
    Building,    // a visual root per level
    Projectile,  // nothing more
    Pickup,      // nothing more
    DogTag,      // the real tag: its looks and the box the player's triggers find
    FlagPole,    // a building whose flag is captured, with its capture area and rank board
    TankF,       // a friendly tank: controller, turret, cannon, pieces and wheels
    TankE,       // an enemy tank
    Helicopter,  // a helicopter with its rockets
};

struct TemplateRow {
    PoolKey key;
    Shape shape;
};

using K = PoolKey;
using S = Shape;

// The keys the pools hand out that no other template table builds: the vehicles, the tank
// shells, the dog tag, the cluster marker and the enemy flag. Buildings, bullets, weapons,
// soldiers and special units bring their own.
constexpr TemplateRow kTemplates[] = {
    {K::Tank_1_F, S::TankF},
    {K::Tank_1_E, S::TankE},
    {K::Helicopter_1_F, S::Helicopter},
    {K::Scout_1_1, S::TankF},
    {K::Sentinel_1_2, S::TankF},
    {K::Bishop_1_3, S::TankF},
    {K::Bulletstorm_2_1, S::TankF},
    {K::Nova_2_2, S::TankF},
    {K::Thor_2_3, S::TankF},
    {K::Challenger_3_1, S::TankF},
    {K::HellBlazer_3_2, S::TankF},
    {K::HeavyRain_3_3, S::TankF},
    {K::Flag_Enemy_1, S::FlagPole},
    {K::TANK_BULLET_TESLA, S::Projectile},
    {K::TANK_BULLET_PLASMA, S::Projectile},
    {K::DogTag, S::DogTag},
    {K::Cluster_Marker, S::Pickup},
};

// Levels a stand-in building shows; the real ones bring their own.
constexpr int kBuildingVisualLevels = 3;

bool IsUnit(Shape shape) {
    return shape == Shape::TankF || shape == Shape::TankE || shape == Shape::Helicopter ||
           shape == Shape::FlagPole;
}

void BuildShape(ObjectBuilder& root, Shape shape) {
    switch (shape) {
        case Shape::Soldier:
            root.Child("WeaponPos").At({0.0f, 1.2f, 0.5f});
            root.Child("Disc");
            break;
        case Shape::TankF:
        case Shape::TankE:
            VehicleRigs::BuildTank(root, shape == Shape::TankF ? 0 : 1);
            break;
        case Shape::Helicopter:
            VehicleRigs::BuildHelicopter(root, 0);
            break;
        case Shape::FlagPole:
            VehicleRigs::BuildFlagPole(root);
            root.Add<BaseUnitMono>();  // a section's enemy unit, found by its pole
            [[fallthrough]];
        case Shape::Building: {
            ObjectBuilder visuals = root.Child("Visuals");
            for (int level = 0; level < kBuildingVisualLevels; ++level) {
                visuals.Child("Level_" + std::to_string(level)).Active(level == 0);
            }
            break;
        }
        case Shape::Projectile:
        case Shape::Pickup:
        case Shape::DogTag:
            break;
    }
}

}  // namespace

void RegisterEntityTemplates() {
    VehicleRigs::RegisterTemplates();
    for (const TemplateRow& row : kTemplates) {
        const std::string key(Enum<PoolKey>::Name(row.key));
        Resources::RegisterTemplate("Prefabs/" + key,
                                    [key, shape = row.shape](ObjectBuilder& root) {
                                        if (shape == Shape::DogTag) {
                                            CurrencyRigs::BuildDogTag(root);
                                            return;
                                        }
                                        if (IsUnit(shape)) {  // the unit is its own poolable
                                            BuildShape(root, shape);
                                            root.object()->GetComponent<BaseUnitMono>()->SetPoolKey(key);
                                            return;
                                        }
                                        root.Add<BasePoolObject>().SetPoolKey(key);
                                        BuildShape(root, shape);
                                    });
    }
    RegisterWeaponTemplates();
    RegisterSoldierTemplates();
    RegisterExtraUnitTemplates();
    RegisterHqBuildingTemplates();
    MountTemplates::Register();
    RegisterBulletTemplates();
    RegisterStrikeBuildingTemplates();
}

}  // namespace sv
