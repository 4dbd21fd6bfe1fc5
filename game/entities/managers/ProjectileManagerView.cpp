/*
 * Runs shots as records with a planned landing point and arrival time, kept apart from what is
 * seen of them. SpawnProjectile picks a spawner, which rolls the hit, takes a pooled bullet or a
 * particle slot and appends the record. Update moves the visuals, then resolves the records whose
 * time has passed. Spent bullets wait in a second list until ReturnQueueLoop gives them back to
 * the pool. Units are reused as well, so targets, victims and subscriptions carry a life count
 * that tells a reused object from the one first met.
 */
#include "game/entities/managers/ProjectileManagerView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "game/data/enums/PoolKey.h"
#include "game/entities/animation/BulletHolder.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/sdk/Haptics.h"
#include "platform/store/EnumTable.h"
#include "platform/store/Random.h"

namespace sv {

namespace {

// Shots with these keys fly as shared particles while both particle lists are filled, and fall
// back to pooled bullets otherwise.
bool IsParticleShot(PoolKey key) {
    return key == PoolKey::Bullet_Mauser || key == PoolKey::Bullet_Flamethrower;
}

bool ShakesOnImpact(PoolKey key) {
    return key == PoolKey::Bullet_Tank || key == PoolKey::Bullet_Mortar ||
           key == PoolKey::Bullet_Bomb;
}

// A random point of the unit disc on the ground plane, drawn for every shot.
Vector3 RandomAside() {
    // Dropping the height of a point in the unit ball leaves a length of at most 1, so a miss
    // strays sideways by no more than kMissAside.
    Vector3 r = Random::insideUnitSphere();
    r.y = 0.0f;
    return r;
}

// The unit a component belongs to in the life it had when `life` was taken; null when it is
// gone or handed out again since.
BaseUnitMono* SameLife(BaseUnitMono* unit, std::uint32_t life) {
    return unit != nullptr && unit->lifeCount() == life ? unit : nullptr;
}

// Zero stands for null and for components that are not units; LiveTarget compares lives for units
// alone, so that zero is not mistaken for a life there.
std::uint32_t LifeOf(const Component* component) {
    const auto* unit = dynamic_cast<const BaseUnitMono*>(component);
    return unit != nullptr ? unit->lifeCount() : 0;
}

// The target entity as fired at, or null when it is gone (back in its pool) or has become
// another unit.
BaseEntityMono* LiveTarget(const Projectile& projectile) {
    Component* target = projectile.projectileSpawnArgsVo.target.get();
    auto* entity = dynamic_cast<BaseEntityMono*>(target);
    // A pooled object outlives its use, so a valid pointer is not enough: being inactive in the
    // hierarchy counts as gone.
    if (entity == nullptr || !entity->gameObject()->activeInHierarchy()) {
        return nullptr;
    }
    if (auto* unit = dynamic_cast<BaseUnitMono*>(entity)) {
        return SameLife(unit, projectile.targetLife);
    }
    return entity;
}

bool IsEnemyUnit(const Collider* collider, std::int32_t firedTeam, BaseUnitMono*& unit) {
    // The out parameter is written on both outcomes; it may be used as a non-null unit when the
    // result is true. A unit without data has no team to compare and is passed over.
    unit = collider != nullptr ? collider->GetComponent<BaseUnitMono>() : nullptr;
    return unit != nullptr && unit->unitVo() != nullptr && unit->unitVo()->team != firedTeam;
}

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

ProjectileManagerView::ProjectileManagerView() {
    projectileList_.reserve(kInitialCapacity);
    victims_.reserve(kHitBufferSize);
}

// A copy takes over the configuration alone. Shots in flight, subscriptions and queued bullets
// stay with the source, and capacity is reserved anew because it is not copied.
ProjectileManagerView::ProjectileManagerView(const ProjectileManagerView& other)
    : MVCPoolView(other),
      projectileCastMask(other.projectileCastMask),
      mauserParticles(other.mauserParticles),
      mauserHitParticles(other.mauserHitParticles),
      explosionShake(other.explosionShake) {
    projectileList_.reserve(kInitialCapacity);
    victims_.reserve(kHitBufferSize);
}

// --- lifecycle ---

void ProjectileManagerView::Awake() {
    MVCPoolView::Awake();
    for (auto* particles : {&mauserParticles, &mauserHitParticles}) {
        for (const Ref<ParticleSystem>& particle : *particles) {
            if (ParticleSystem* p = particle.get()) {
                // Detached with their world position kept, so that flying tracers and impacts do
                // not move along with the manager.
                p->transform()->SetParent(nullptr, true);
                p->gameObject()->SetActive(false);
            }
        }
    }
}

void ProjectileManagerView::Start() {
    MVCPoolView::Start();
    // Bullets that have landed go back to the pool through this routine, which runs until the view
    // is disabled or RemoveAll stops it.
    StartRoutine(ReturnQueueLoop());
    const CameraBrain* brain = CameraBrain::active();
    Camera* camera = brain != nullptr ? brain->OutputCamera() : nullptr;
    _mainCamera = camera != nullptr ? camera : Camera::main();
}

// --- units ---

void ProjectileManagerView::OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units) {
    for (const auto& unit : units) {
        OnUnitAdded(unit);
    }
}

void ProjectileManagerView::OnUnitAdded(const std::shared_ptr<UnitVo>& unit) {
    GameObject* object = unit != nullptr ? unit->gameObjectRef.get() : nullptr;
    auto* entity = object != nullptr ? object->GetComponent<BaseEntityMono>() : nullptr;
    if (entity == nullptr) {
        return;
    }
    const Ref<BaseEntityMono> handle(entity);
    const std::uint32_t life = LifeOf(entity);
    // The same entity can come back from the pool as a new unit. If it was stored with life 3 and
    // arrives with life 4, the old subscription is dropped and a new one made; with life 3 again
    // nothing changes, so a shot is not spawned twice.
    const auto found = units_.find(handle.identity());
    if (found != units_.end()) {
        if (found->second.life == life) {
            return;  // already listening to this life of the unit
        }
        Unsubscribe(found->second);
        units_.erase(found);
    }
    // The handler captures this, so it has to be removed, by RemoveAll at the latest, before the
    // view is destroyed.
    const int token = entity->SpawnProjectile.Add(
        [this](const ProjectileSpawnArgsVo& args) { SpawnProjectile(args); });
    units_.emplace(handle.identity(), Listening{handle, life, token});
}

void ProjectileManagerView::OnUnitRemoved(const std::shared_ptr<UnitVo>& unit) {
    GameObject* object = unit != nullptr ? unit->gameObjectRef.get() : nullptr;
    auto* entity = object != nullptr ? object->GetComponent<BaseEntityMono>() : nullptr;
    if (entity == nullptr) {
        return;
    }
    const auto found = units_.find(Ref<BaseEntityMono>(entity).identity());
    if (found != units_.end()) {
        Unsubscribe(found->second);
        units_.erase(found);
    }
}

void ProjectileManagerView::Unsubscribe(const Listening& listening) {
    // An entity that no longer exists took its subscription with it, which leaves nothing to
    // remove.
    if (BaseEntityMono* entity = listening.entity.get()) {
        entity->SpawnProjectile.Remove(listening.token);
    }
}

void ProjectileManagerView::RemoveAll() {
    // The return routine stops first, since both lists it could work on are emptied below.
    StopAllRoutines();
    for (const auto& [identity, listening] : units_) {
        Unsubscribe(listening);
    }
    units_.clear();
    // Taken out first: the pool may call back into a view that is being torn down.
    std::vector<ProjectileDestroy> landed;
    landed.swap(projectileDestroyList_);
    std::vector<Projectile> flying;
    flying.swap(projectileList_);
    for (const ProjectileDestroy& entry : landed) {
        ReturnBullet(entry.sourceObject);
    }
    // Particle shots have no source object, and ReturnBullet passes over them.
    for (const Projectile& projectile : flying) {
        ReturnBullet(projectile.sourceObject);
    }
}

// --- spawning ---

void ProjectileManagerView::SpawnProjectile(const ProjectileSpawnArgsVo& args) {
    // The weapon type is tested before the arc flag, so a shotgun ignores useArc.
    if (args.weaponType == WeaponType::SHOTGUN) {
        SpawnShotgunProjectile(args);
    } else if (args.useArc) {
        SpawnNormalArcProjectile(args);
    } else {
        SpawnNormalProjectile(args);
    }
    // Counted and announced once per request, however many pellets it made, and also when a
    // shotgun found nobody to fire at.
    ++shotsFired_;
    OnProjectileSpawned.Raise(args.muzzleStart.position, args.weaponType);
}

void ProjectileManagerView::SpawnNormalProjectile(const ProjectileSpawnArgsVo& args) {
    const Vector3 muzzle = args.muzzleStart.position;
    const Component* target = args.target.get();
    const Vector3 aim = target != nullptr
                            ? target->transform()->position() + Vector3::up() * kAimHeight
                            : static_cast<Vector3>(args.targetAsVector);
    Projectile projectile;
    // The outcome is settled at firing, not on arrival: with a chance of 0.75 a draw of 0.6 hits
    // and 0.8 misses, and a chance of 0 cannot hit because the comparison is strict.
    projectile.isHit = Random::value() < args.damageChance;
    const Vector3 dir = Vector3::Normalize(aim - muzzle);
    const Vector3 aside = RandomAside();
    // A miss flies on past the aim along the line of fire and drifts aside, so it is seen to go by
    // instead of stopping at the target.
    Vector3 landing = projectile.isHit ? aim : aim + dir * kMissBeyond + aside * kMissAside;
    // Firing downwards, the extra distance could end below ground: an aim height of 0.4 with a
    // further drop of 1 gives -0.6, which is raised to 0.
    landing.y = std::max(landing.y, 0.0f);
    projectile.calculatedTarget = landing;
    projectile.projectileSpawnArgsVo = args;
    projectile.targetLife = LifeOf(target);
    projectile.weaponType = args.weaponType;
    if (IsParticleShot(args.bulletPoolKey) && !mauserParticles.empty() &&
        !mauserHitParticles.empty()) {
        TakeParticles(projectile, muzzle, landing);
        // This key takes a particle slot for its record, but neither the flight particle here nor
        // the hit particle on arrival is played for it.
        projectile.doNotPlayHitAnim = args.bulletPoolKey == PoolKey::Bullet_Flamethrower;
        if (args.bulletPoolKey == PoolKey::Bullet_Mauser) {
            if (ParticleSystem* flight =
                    mauserParticles[static_cast<std::size_t>(projectile._tempParticleIndex)]
                        .get()) {
                // The idle clean-up may have switched this object off, and an inactive particle
                // system does not play.
                flight->gameObject()->SetActive(true);
                flight->Play();
            }
        }
        Append(std::move(projectile), muzzle);
        AdvanceParticles();
        return;
    }
    // The bullet may be null, for instance without a pool; the record is kept all the same and the
    // shot lands unseen.
    projectile.sourceObject = TakeBullet(args.bulletPoolKey, muzzle);
    Append(std::move(projectile), muzzle);
}

void ProjectileManagerView::SpawnNormalArcProjectile(const ProjectileSpawnArgsVo& args) {
    const Vector3 muzzle = args.muzzleStart.position;
    const Vector3 aim = args.targetAsVector;
    const Vector3 base{aim.x, muzzle.y, aim.z};
    Projectile projectile;
    projectile.isHit = Random::value() < args.damageChance;
    projectile.sourceObject = TakeBullet(args.bulletPoolKey, muzzle);
    // Flattened so that a miss moves along the ground plane and keeps the landing at muzzle
    // height.
    const Vector3 dir = Vector3::Normalize(Flat(aim - muzzle));
    const Vector3 aside = RandomAside();
    // An arc lands at muzzle height: its height is drawn absolutely over the flight.
    projectile.calculatedTarget =
        projectile.isHit ? base : base + dir * kMissBeyond + aside * kMissAside;
    projectile.useArc = true;
    projectile.projectileSpawnArgsVo = args;
    projectile.targetLife = LifeOf(args.target.get());
    projectile.weaponType = args.weaponType;
    Append(std::move(projectile), muzzle);
}

void ProjectileManagerView::SpawnShotgunProjectile(const ProjectileSpawnArgsVo& args) {
    const Component* target = args.target.get();
    if (target == nullptr || mauserParticles.empty() || mauserHitParticles.empty()) {
        return;
    }
    // The cast has no length, so it gathers what lies within args.range of the target, and the
    // direction does not matter. Colliders beyond the size of _hitBuffer are not reported.
    const int found =
        Physics::SphereCastNonAlloc(target->transform()->position(), args.range, Vector3::forward(),
                                    _hitBuffer, 0.0f, projectileCastMask);
    // Pellets are records only: nothing here calls out, so the buffer stays as cast.
    int rolled = 0;
    // The cap is tested between units, not between pellets: a unit once begun gets its full set,
    // so the count may pass kMaxRolledPellets by up to kRolledPelletsPerUnit.
    for (int i = 0; i < found && rolled <= kMaxRolledPellets; ++i) {
        BaseUnitMono* unit = nullptr;
        if (IsEnemyUnit(_hitBuffer[static_cast<std::size_t>(i)].collider, args.firedTeam, unit)) {
            SpawnPellets(args, *unit, rolled);
        }
    }
}

void ProjectileManagerView::SpawnPellets(const ProjectileSpawnArgsVo& args, BaseUnitMono& unit,
                                         int& rolled) {
    const Vector3 muzzle = args.muzzleStart.position;
    const Vector3 at = unit.transform()->position();
    // The vertical part is the unit's height plus a little, not a difference.
    const Vector3 offset{at.x - muzzle.x, at.y + kPelletAimHeight, at.z - muzzle.z};
    for (int pellet = 0; pellet < kPelletsPerUnit; ++pellet) {
        Projectile projectile;
        // The first pellets of a unit draw for a hit and count towards the cap; the others add to
        // the spray with the isHit their record starts with.
        if (pellet < kRolledPelletsPerUnit) {
            projectile.isHit = Random::value() < args.damageChance;
            ++rolled;
        }
        const Vector3 dir = Vector3::Normalize(offset);
        const Vector3 aside = RandomAside();
        const Vector3 landing =
            muzzle + offset +
            (projectile.isHit ? Vector3::zero() : dir * kMissBeyond + aside * kMissAside);
        TakeParticles(projectile, muzzle, landing);
        if (ParticleSystem* flight =
                mauserParticles[static_cast<std::size_t>(projectile._tempParticleIndex)].get()) {
            flight->Play();
        }
        // The arguments are copied with this unit as the target, so the pellet is tied to the unit
        // it flies at and not to the one first aimed at.
        projectile.projectileSpawnArgsVo = ProjectileSpawnArgsVo(args, Ref<Component>(&unit));
        projectile.targetLife = unit.lifeCount();
        projectile.calculatedTarget = landing;
        projectile.weaponType = args.weaponType;
        // The record is moved away here, so the particle index has to be read before this line.
        Append(std::move(projectile), muzzle);
        AdvanceParticles();
    }
}

void ProjectileManagerView::TakeParticles(Projectile& projectile, const Vector3& muzzle,
                                          const Vector3& landing) {
    projectile._tempParticleIndex = _nextMauserParticleIndex;
    projectile._tempParticleHitIndex = _nextMauserHitParticleIndex;
    if (ParticleSystem* flight =
            mauserParticles[static_cast<std::size_t>(_nextMauserParticleIndex)].get()) {
        // The slot may still be emitting for an earlier shot; it is stopped before the jump to the
        // new muzzle.
        flight->Stop();
        flight->transform()->SetPosition(muzzle);
    }
    if (ParticleSystem* hit =
            mauserHitParticles[static_cast<std::size_t>(_nextMauserHitParticleIndex)].get()) {
        // The landing point is already known, so the hit particle is placed now and merely has to
        // be played on arrival.
        hit->transform()->SetPosition(landing);
    }
}

// Moves both cursors round their rings: with 24 particles, 23 is followed by (23 + 1) % 24 = 0, so
// the 25th shot takes over the first one's slot. Both lists must be non-empty, or the remainder
// divides by zero; the spawners check that beforehand.
void ProjectileManagerView::AdvanceParticles() {
    _nextMauserParticleIndex =
        (_nextMauserParticleIndex + 1) % static_cast<int>(mauserParticles.size());
    _nextMauserHitParticleIndex =
        (_nextMauserHitParticleIndex + 1) % static_cast<int>(mauserHitParticles.size());
}

// Objects are looked up by the enum value's name, so renaming a PoolKey value also changes the key
// asked of the pool. Callers must accept null.
BulletHolder* ProjectileManagerView::TakeBullet(PoolKey key, const Vector3& at) {
    GameObject* object =
        Pool.get() ? Pool->Get(std::string(Enum<PoolKey>::Name(key)), transform()) : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    auto* bullet = object->GetComponent<BulletHolder>();
    if (bullet == nullptr) {
        Debug::LogError("ProjectileManagerView: " + object->name() + " carries no BulletHolder");
        // An object that cannot serve as a bullet is handed back at once, since no record would
        // hold it for a later return.
        Pool->Return(object);
        return nullptr;
    }
    object->transform()->SetPosition(at);
    return bullet;
}

// A shot without a usable speed or distance lands at once.
void ProjectileManagerView::Append(Projectile projectile, const Vector3& from) {
    const float now = Time::time();
    const float speed = projectile.projectileSpawnArgsVo.speed;
    // Example: 30 units at speed 60 take 0.5 seconds, so a shot fired at time 10 arrives at 10.5.
    const float flight =
        speed > 0.0f ? Vector3::Distance(from, projectile.calculatedTarget) / speed : 0.0f;
    projectile.spawnTime = now;
    // A flight time that is infinite or not a number would fail the arrival test for good and keep
    // the record in the list, so it is replaced by now.
    projectile.eta = std::isfinite(flight) ? now + flight : now;
    projectileList_.push_back(std::move(projectile));
}

// --- flight and arrival ---

void ProjectileManagerView::Update() {
    const float dt = Time::deltaTime();
    // While game time stands still, shots neither move nor land.
    if (dt <= 0.0f) {
        return;
    }
    const float now = Time::time();
    // Visuals take their last step before arrivals are resolved, so an impact is shown after the
    // shot has been moved up to it.
    MoveProjectiles(now, dt);
    ResolveArrived(now);
}

void ProjectileManagerView::LateUpdate() {
    if (Time::frameCount() % kParticleCleanupEvery == 0) {
        DeactivateIdleParticles();
    }
}

Transform* ProjectileManagerView::VisualOf(const Projectile& projectile) const {
    // A particle index of zero or more marks a particle shot; a negative one means that the bullet
    // object is the visual.
    if (projectile._tempParticleIndex >= 0) {
        const auto index = static_cast<std::size_t>(projectile._tempParticleIndex);
        ParticleSystem* flight =
            index < mauserParticles.size() ? mauserParticles[index].get() : nullptr;
        return flight != nullptr ? flight->transform() : nullptr;
    }
    BulletHolder* bullet = projectile.sourceObject.get();
    return bullet != nullptr ? bullet->transform() : nullptr;
}

void ProjectileManagerView::MoveProjectiles(float now, float dt) {
    for (const Projectile& projectile : projectileList_) {
        Transform* visual = VisualOf(projectile);
        // Arrival depends on the record's time alone, so a shot without a visual still lands and
        // does its damage.
        if (visual == nullptr) {
            continue;
        }
        const float speed = projectile.projectileSpawnArgsVo.speed;
        // Without speed the step is infinite and the visual goes straight to the landing point, in
        // keeping with the immediate arrival set in Append.
        const float step = speed > 0.0f ? speed * dt : Mathf::Infinity;
        const Vector3& landing = projectile.calculatedTarget;
        if (!projectile.useArc) {
            visual->SetPosition(Vector3::MoveTowards(visual->position(), landing, step));
            continue;
        }
        Vector3 at = visual->position();
        // The height of the last frame is taken out before the step, so the step covers ground
        // distance alone. The arrival time was computed over the same level distance.
        at.y = landing.y;
        at = Vector3::MoveTowards(at, landing, step);
        const float span = projectile.eta - projectile.spawnTime;
        const float t = span > 0.0f ? (now - projectile.spawnTime) / span : 1.0f;
        // Rises to 1 at half time and falls back to 0. A quarter of the way, t = 0.25 gives u =
        // 0.5 and a height of sin(45 degrees), about 0.71 of kArcHeight; t = 0.5 gives the full
        // height and t = 1 gives none.
        const float u = Mathf::Clamp01(t < 0.5f ? 2.0f * t : 2.0f * (1.0f - t));
        at.y = kArcHeight * Mathf::Clamp01(std::sin(u * Mathf::PI / 2.0f));
        visual->SetPosition(at);
    }
}

// From the last shot to the first, each on a copy of its record: a hit may kill, and the
// death's listeners may remove units, fire again (appended, resolved at their own time) or
// end the level (the list emptied).
void ProjectileManagerView::ResolveArrived(float now) {
    bool resolved = false;
    for (std::size_t i = projectileList_.size(); i-- > 0;) {
        // The size is read again because a hit can empty the list under the loop. The comparison
        // is strict: a shot fired by a listener in this frame arrives at now or later, so it waits
        // for a later frame instead of being resolved in this pass.
        if (i >= projectileList_.size() || !(projectileList_[i].eta < now)) {
            continue;
        }
        const Projectile projectile = projectileList_[i];
        HitProjectile(projectile);
        resolved = true;
    }
    if (resolved) {
        // The same now and the same strict test as in the loop, so the records hit above go and
        // those appended meanwhile stay. Erasing at the end keeps the indices valid during the
        // loop.
        std::erase_if(projectileList_, [now](const Projectile& p) { return now > p.eta; });
    }
}

void ProjectileManagerView::HitProjectile(const Projectile& projectile) {
    // Raised for hits and misses alike, and before any damage is dealt.
    OnProjectileHit.Raise(projectile.calculatedTarget, projectile.weaponType);
    // The range chooses the kind of damage: zero or less strikes the single target, more than zero
    // sweeps an area.
    if (projectile.projectileSpawnArgsVo.range <= 0.0f) {
        DamageTarget(projectile);
        return;
    }
    DamageArea(projectile);
}

void ProjectileManagerView::DamageTarget(const Projectile& projectile) {
    if (projectile.isHit) {
        if (BaseEntityMono* target = LiveTarget(projectile)) {
            target->TakeDamage(projectile.projectileSpawnArgsVo.damage);
        }
    }
    if (BulletHolder* bullet = projectile.sourceObject.get()) {
        bullet->PlayHitParticle();
        // The bullet is not returned at once, because its hit particle has just started and needs
        // the object for a while longer.
        QueueForReturn(projectile);
    } else if (projectile._tempParticleHitIndex >= 0 && !projectile.doNotPlayHitAnim) {
        const auto index = static_cast<std::size_t>(projectile._tempParticleHitIndex);
        if (ParticleSystem* hit =
                index < mauserHitParticles.size() ? mauserHitParticles[index].get() : nullptr) {
            hit->gameObject()->SetActive(true);
            hit->Play();
        }
    }
}

// Victims are taken from the cast before anyone is damaged: a death's listeners may cast again
// (a shotgun blast) or hand a victim's object out as a new unit.
void ProjectileManagerView::DamageArea(const Projectile& projectile) {
    const ProjectileSpawnArgsVo& args = projectile.projectileSpawnArgsVo;
    if (BulletHolder* bullet = projectile.sourceObject.get()) {
        bullet->PlayHitParticle();
    }
    if (projectile.isHit) {
        const BaseEntityMono* target = LiveTarget(projectile);
        // With no target given, the blast is centred on the point aimed at; a target still alive
        // draws it to where it stands now, even if it moved during the flight.
        Vector3 centre = args.targetAsVector;
        if (target != nullptr) {
            centre = target->transform()->position();
        } else if (args.target) {
            centre =
                projectile
                    .calculatedTarget;  // the target became another unit: the shell's own point
        }
        // The buffer is moved into a local, so a nested blast set off by a death works on a vector
        // of its own and cannot disturb this loop. Its capacity is handed back below for the next
        // blast.
        std::vector<Victim> victims = std::move(victims_);
        victims.clear();
        const int found = Physics::SphereCastNonAlloc(centre, args.range, Vector3::forward(),
                                                      _hitBuffer, 0.0f, projectileCastMask);
        for (int i = 0; i < found; ++i) {
            BaseUnitMono* unit = nullptr;
            if (IsEnemyUnit(_hitBuffer[static_cast<std::size_t>(i)].collider, args.firedTeam,
                            unit)) {
                victims.push_back({Ref<BaseUnitMono>(unit), unit->lifeCount()});
            }
        }
        for (const Victim& victim : victims) {
            // Checked again just before the damage: an earlier victim's death may have removed
            // this unit or brought it back with another life count.
            if (BaseUnitMono* unit = SameLife(victim.unit.get(), victim.life)) {
                unit->TakeDamage(args.damage);
            }
        }
        victims.clear();
        victims_ = std::move(victims);
    }
    if (projectile.sourceObject) {
        QueueForReturn(projectile);
    }
    // A shell that missed shakes the camera too, as this stands outside the hit branch.
    if (ShakesOnImpact(args.bulletPoolKey)) {
        Shake(projectile.calculatedTarget);
    }
}

void ProjectileManagerView::Shake(const Vector3& point) {
    // The camera found in Start may have been destroyed since, so the main one is looked up again.
    if (!_mainCamera) {
        _mainCamera = Camera::main();
    }
    if (const Camera* camera = _mainCamera.get(); camera != nullptr && explosionShake) {
        const Vector3 viewport = camera->WorldToViewportPoint(point);
        // Viewport coordinates run from 0 to 1 across the screen. Depth is tested as well, because
        // a point behind the camera can also project into that range.
        const bool onScreen = viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f &&
                              viewport.y < 1.0f && viewport.z > 0.0f;
        if (onScreen) {
            explosionShake->GenerateImpulseAt(point, kShakeVelocity);
        }
    }
    // The vibration does not depend on the point being on screen or on a camera being there.
    Haptics::PlayPreset(Haptics::PresetType::MediumImpact);
}

void ProjectileManagerView::QueueForReturn(const Projectile& projectile) {
    projectileDestroyList_.push_back({projectile.sourceObject, Time::time()});
}

// --- return queue and particle housekeeping ---

Routine ProjectileManagerView::ReturnQueueLoop() {
    // Tested once a frame; when the view is found disabled the routine ends.
    while (enabled()) {
        ReturnDueBullets(Time::time());
        co_await NextFrame();
    }
}

void ProjectileManagerView::ReturnDueBullets(float now) {
    // Example: a bullet queued at 12.0 with a destroyTime of 1.5 goes back in the first frame
    // after 13.5. An entry whose bullet no longer exists is dropped without waiting. The pool is
    // called while the list is being compacted, so nothing it sets off may change
    // projectileDestroyList_.
    std::erase_if(projectileDestroyList_, [&](const ProjectileDestroy& entry) {
        const BulletHolder* bullet = entry.sourceObject.get();
        if (bullet != nullptr && !(now > entry.enqueueTime + bullet->destroyTime)) {
            return false;
        }
        ReturnBullet(entry.sourceObject);
        return true;
    });
}

void ProjectileManagerView::ReturnBullet(const Ref<BulletHolder>& bullet) {
    if (BulletHolder* b = bullet.get(); b != nullptr && Pool.get()) {
        Pool->Return(b->gameObject());
    }
}

void ProjectileManagerView::DeactivateIdleParticles() {
    for (auto* particles : {&mauserParticles, &mauserHitParticles}) {
        for (const Ref<ParticleSystem>& particle : *particles) {
            ParticleSystem* p = particle.get();
            // A particle still playing is left alone until a later round, so an impact is not cut
            // short.
            if (p != nullptr && p->gameObject()->activeSelf() && !p->isPlaying()) {
                p->gameObject()->SetActive(false);
            }
        }
    }
}

}  // namespace sv
