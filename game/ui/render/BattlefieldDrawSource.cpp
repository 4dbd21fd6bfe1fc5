/*
 * Turns the live colliders and the projectile list into shapes on a WorldDrawListBuilder, afresh
 * on each AddTo. A collider is sorted by the components around it, in a fixed order: unit,
 * headquarters building, tag, then trigger zone. seen_ holds the units and buildings already met
 * in the current call, so one with several colliders is handled once. Shots come last; they have
 * no part in the collider walk and are read from a projectile manager that is found by a scene
 * search and then kept in projectiles_.
 */
#include "game/ui/render/BattlefieldDrawSource.h"

#include <algorithm>
#include <string>

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/interaction/IInteractable.h"
#include "game/entities/animation/BulletHolder.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/render/WorldDrawListBuilder.h"

namespace sv {
namespace {

constexpr float kBarLift = 0.6f;    // above the unit's head
constexpr float kLabelLift = 4.0f;  // above a building's base
constexpr float kLabelPixels = 28.0f;
constexpr float kStreakLength = 1.2f;
constexpr float kStreakPixels = 3.0f;
// Calls to Projectiles() that go by without a scene search after one that found nothing.
constexpr int kLookupFrames = 60;
const Vector3 kTagSize{0.5f, 0.12f, 0.7f};

// Takes any type with x, y and z members. The braces refuse a narrowing conversion, so those
// members must fit Vector3's components as they are.
Vector3 ToVector3(const auto& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

BattlefieldDrawSource::BattlefieldDrawSource(RenderSettings settings)
    : settings_(std::move(settings)) {}

void BattlefieldDrawSource::AddTo(WorldDrawListBuilder& world) {
    // Entries left from the last call would keep the same units and buildings from being drawn
    // again.
    seen_.clear();
    for (const Collider* collider : Collider::liveColliders()) {
        AddCollider(*collider, world);
    }
    AddProjectiles(world);
}

void BattlefieldDrawSource::AddCollider(const Collider& collider, WorldDrawListBuilder& world) {
    const GameObject& go = *collider.gameObject();
    // The search goes up the parents, so a collider on a child object still leads to its unit.
    if (const BaseUnitMono* unit = go.GetComponentInParent<BaseUnitMono>()) {
        if (seen_.insert(unit).second) {
            // Claimed before AddUnit makes its own checks, so a dead unit is claimed even though
            // nothing is drawn for it.
            world.Claim(*unit->gameObject());
            AddUnit(*unit, world);
        }
        // Also reached for a unit already seen, so a unit's further colliders, triggers included,
        // are not taken for tags or zones.
        return;
    }
    if (const BaseHqBuildingMono* building = go.GetComponentInParent<BaseHqBuildingMono>()) {
        if (seen_.insert(building).second) {
            AddBuildingLabel(*building, world);
        }
        // A solid collider of a building ends here. A trigger goes on, since it may also be a tag
        // or an interaction zone.
        if (!collider.isTrigger()) {
            return;
        }
    }
    // Unlike the two searches above, this looks at the collider's own object and not at its
    // parents.
    if (const StackableCurrency* tag = go.GetComponent<StackableCurrency>()) {
        world.Claim(go);
        AddTag(*tag, world);
        return;
    }
    if (collider.isTrigger() && go.GetComponent<IInteractable>() != nullptr) {
        world.Claim(go);
        AddZone(collider, world);
    }
}

// Sizes follow from the scale: the player's soldier is 1.8 * 1.35 = 2.43 high with its prism
// centred at 1.215, and a health bar sits at 2.43 + 0.6 = 3.03 above the base.
void BattlefieldDrawSource::AddUnit(const BaseUnitMono& unit, WorldDrawListBuilder& world) const {
    const auto& vo = unit.unitVo();
    if (vo == nullptr || unit.isDead()) {
        return;
    }
    const bool player = vo->unitStatsVo.isControlledByPlayer;
    const float scale = player ? kPlayerScale : 1.0f;
    const float height = kUnitHeight * scale;
    const Vector3 base = unit.transform()->position();
    // The identity rotation keeps the prism's pose the same whichever way the unit faces.
    const Matrix4x4 pose = Matrix4x4::TRS(base, Quaternion::identity(), Vector3::one());
    world.AddPrism(pose, {0.0f, height * 0.5f, 0.0f}, kUnitRadius * scale, height, 1,
                   player ? settings_.player : settings_.TeamColor(vo->team));
    const auto& stats = vo->unitStatsVo;
    // A maximum of zero would divide by zero below, and a unit at full health gets no bar. With 30
    // of 120 health left the bar is filled to 0.25.
    if (stats.maxHealth > 0 && stats.currentHealth() < stats.maxHealth) {
        world.AddBar(base + Vector3{0.0f, height + kBarLift, 0.0f},
                     static_cast<float>(stats.currentHealth()) / static_cast<float>(stats.maxHealth),
                     settings_.healthBack, settings_.healthFill);
    }
}

void BattlefieldDrawSource::AddBuildingLabel(const BaseHqBuildingMono& building,
                                             WorldDrawListBuilder& world) const {
    const auto vo = building.hqBuildingVo();
    if (vo == nullptr || !building.gameObject()->activeInHierarchy()) {
        return;
    }
    const Vector3 at = building.transform()->position() + Vector3{0.0f, kLabelLift, 0.0f};
    world.AddLabel(at, "Lv " + std::to_string(vo->buildingStatsVo.buildingLevel), kLabelPixels,
                   settings_.label);
}

void BattlefieldDrawSource::AddTag(const StackableCurrency& tag, WorldDrawListBuilder& world) const {
    const Transform& t = *tag.transform();
    // Every currency type other than the yellow tag is drawn grey.
    const Color& color =
        tag.currencyType == CurrencyType::DOG_TAG_YELLOW ? settings_.tagYellow : settings_.tagGrey;
    // Position and rotation follow the object but its scale does not, so each tag has the size
    // kTagSize.
    world.AddBox(Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()), Vector3::zero(),
                 kTagSize, color);
}

void BattlefieldDrawSource::AddZone(const Collider& zone, WorldDrawListBuilder& world) const {
    const Bounds bounds = zone.bounds();
    if (dynamic_cast<const BoxCollider*>(&zone) != nullptr) {
        world.AddGroundRect(bounds.center, bounds.extents.x, bounds.extents.z, settings_.zone);
    } else {
        // Any shape but a box becomes a disc that covers the wider side: extents of 3 and 2 give a
        // radius of 3.
        world.AddGroundDisc(bounds.center, std::max(bounds.extents.x, bounds.extents.z),
                            settings_.zone);
    }
}

void BattlefieldDrawSource::AddProjectiles(WorldDrawListBuilder& world) {
    const ProjectileManagerView* view = Projectiles();
    if (view == nullptr) {
        return;
    }
    for (const Projectile& shot : view->projectileList()) {
        const Vector3 start = ToVector3(shot.projectileSpawnArgsVo.muzzleStart.position);
        const Vector3 target = shot.calculatedTarget;
        Vector3 head;
        // A shot with an object of its own is drawn where that object is; one without is placed by
        // its flight time.
        if (shot.sourceObject) {
            head = shot.sourceObject->transform()->position();
        } else {
            // A shot with an eta of 2 that was spawned 0.5 ago is at t = 0.25, a quarter of the
            // way. An eta of zero puts it at the target instead of dividing by zero, and the clamp
            // holds an overdue shot there.
            const float t = shot.eta > 0.0f ? (Time::time() - shot.spawnTime) / shot.eta : 1.0f;
            head = start + (target - start) * std::clamp(t, 0.0f, 1.0f);
        }
        // The tail lies a fixed length behind the head along the line of flight, so for a shot
        // just fired it reaches back past the muzzle.
        const Vector3 back = (target - start).normalized() * kStreakLength;
        world.AddStreak(head - back, head, kStreakPixels, settings_.projectile);
    }
}

const ProjectileManagerView* BattlefieldDrawSource::Projectiles() {
    // The countdown moves only while no manager is held, as || stops at the first true operand. It
    // starts at 0, so the first call searches at once; after a failed search the next 60 calls
    // return null and the 61st searches again.
    if (projectiles_ || lookupCountdown_-- > 0) {
        return projectiles_ ? &*projectiles_ : nullptr;
    }
    lookupCountdown_ = kLookupFrames;
    // The break below leaves only the inner loop; the test of projectiles_ here ends the walk over
    // the scenes.
    for (int i = 0; i < SceneManager::sceneCount() && !projectiles_; ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (auto* view = root->GetComponentInChildren<ProjectileManagerView>()) {
                projectiles_ = view;
                break;
            }
        }
    }
    return projectiles_ ? &*projectiles_ : nullptr;
}

}  // namespace sv
