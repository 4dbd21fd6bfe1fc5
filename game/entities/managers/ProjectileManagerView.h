#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/view/MVCPoolView.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/ProjectileSpawnArgsVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"

namespace sv {

class BaseEntityMono;
class BaseUnitMono;
class BulletHolder;
class Camera;
class ImpulseSource;
class ParticleSystem;

// One shot in flight.
struct Projectile {
    // The pooled bullet; none for a particle shot.
    Ref<BulletHolder> sourceObject;
    int _tempParticleIndex = -1;
    int _tempParticleHitIndex = -1;
    bool doNotPlayHitAnim = false;
    ProjectileSpawnArgsVo projectileSpawnArgsVo;
    Vector3 calculatedTarget;
    float spawnTime = 0.0f;
    float eta = 0.0f;
    bool isHit = false;
    bool useArc = false;
    WeaponType weaponType = WeaponType::NONE;
    // The target's life when fired: a target pooled and handed out again since is another unit.
    std::uint32_t targetLife = 0;
};

// A bullet that has landed, waiting out its effect before it goes back to the pool.
struct ProjectileDestroy {
    Ref<BulletHolder> sourceObject;
    float enqueueTime = 0.0f;
};

// Turns every fire request into a shot in flight and resolves it on arrival: the hit roll and
// landing point are fixed at spawn; arrival damages the target or every enemy around it, plays
// the impact, and shakes the screen for heavy shells. Rifle, flamethrower and shotgun shots are
// drawn with a fixed set of particle systems reused in turn; the others fly pooled bullets.
class ProjectileManagerView : public MVCPoolView {
public:
    static constexpr std::size_t kHitBufferSize = 256;
    static constexpr std::size_t kInitialCapacity = 32;
    static constexpr int kPelletsPerUnit = 4;
    static constexpr int kRolledPelletsPerUnit = 2;
    static constexpr int kMaxRolledPellets = 4;
    static constexpr float kMissBeyond = 10.0f;
    static constexpr float kMissAside = 5.0f;
    static constexpr float kAimHeight = 1.0f;
    static constexpr float kPelletAimHeight = 0.5f;
    static constexpr float kArcHeight = 15.0f;
    static constexpr int kParticleCleanupEvery = 8;
    static constexpr Vector3 kShakeVelocity{0.1f, 0.1f, 0.1f};

    ProjectileManagerView();
    // A copy keeps the scene settings and starts with nothing in flight.
    ProjectileManagerView(const ProjectileManagerView& other);

    EngineEvent<const Vector3&, WeaponType> OnProjectileSpawned{"OnProjectileSpawned"};
    EngineEvent<const Vector3&, WeaponType> OnProjectileHit{"OnProjectileHit"};

    // --- scene settings ---
    int projectileCastMask = 0;
    std::vector<Ref<ParticleSystem>> mauserParticles;
    std::vector<Ref<ParticleSystem>> mauserHitParticles;
    Ref<ImpulseSource> explosionShake;

    void SpawnProjectile(const ProjectileSpawnArgsVo& args);
    void OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units);
    // Listens to the unit's fire requests once, however often it is announced.
    void OnUnitAdded(const std::shared_ptr<UnitVo>& unit);
    void OnUnitRemoved(const std::shared_ptr<UnitVo>& unit);
    // The level ends: no unit listened to, and every bullet, landed or in flight, back to the
    // pool.
    void RemoveAll();

    const std::vector<Projectile>& projectileList() const { return projectileList_; }
    const std::vector<ProjectileDestroy>& projectileDestroyList() const {
        return projectileDestroyList_;
    }
    std::size_t listenedUnitCount() const { return units_.size(); }
    // Fire requests handled since the view was made (a shotgun blast counts once).
    std::int64_t shotsFired() const { return shotsFired_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Listening {
        Ref<BaseEntityMono> entity;
        std::uint32_t life = 0;
        int token = 0;
    };
    struct Victim {
        Ref<BaseUnitMono> unit;
        std::uint32_t life = 0;
    };
    using ListeningMap = std::unordered_map<const ObjectHandle*, Listening>;

    void SpawnNormalProjectile(const ProjectileSpawnArgsVo& args);
    void SpawnNormalArcProjectile(const ProjectileSpawnArgsVo& args);
    void SpawnShotgunProjectile(const ProjectileSpawnArgsVo& args);
    void SpawnPellets(const ProjectileSpawnArgsVo& args, BaseUnitMono& unit, int& rolled);
    // The next flight particle stopped at `muzzle` and the next impact particle put at `landing`.
    void TakeParticles(Projectile& projectile, const Vector3& muzzle, const Vector3& landing);
    void AdvanceParticles();
    BulletHolder* TakeBullet(PoolKey key, const Vector3& at);
    void Append(Projectile projectile, const Vector3& from);

    void MoveProjectiles(float now, float dt);
    void ResolveArrived(float now);
    void HitProjectile(const Projectile& projectile);
    void DamageTarget(const Projectile& projectile);
    void DamageArea(const Projectile& projectile);
    void Shake(const Vector3& point);
    void QueueForReturn(const Projectile& projectile);

    Routine ReturnQueueLoop();
    void ReturnDueBullets(float now);
    void ReturnBullet(const Ref<BulletHolder>& bullet);
    void DeactivateIdleParticles();
    void Unsubscribe(const Listening& listening);
    Transform* VisualOf(const Projectile& projectile) const;

    std::vector<Projectile> projectileList_;
    std::vector<ProjectileDestroy> projectileDestroyList_;
    ListeningMap units_;
    std::array<RaycastHit, kHitBufferSize> _hitBuffer{};
    std::vector<Victim> victims_;
    Ref<Camera> _mainCamera;
    int _nextMauserParticleIndex = 0;
    int _nextMauserHitParticleIndex = 0;
    std::int64_t shotsFired_ = 0;
};

}  // namespace sv
