/*
 * Builds pooled bullets from a small table of impact times and blast sizes, and registers one
 * template per row. The registered lambda holds only the key, so BuildBullet looks the row up
 * again when it runs, and it can also be called with a key outside the table.
 */
#include "game/entities/templates/BulletTemplates.h"

#include <string>

#include "framework/pool/BasePoolObject.h"
#include "game/entities/animation/BulletHolder.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

struct BulletRow {
    PoolKey key;
    float hitSeconds;  // how long the impact shows before the bullet goes back
    float blastSize;
};

// Rifle and flamethrower shots fly as the manager's particles; their bullets stand by for a
// scene without them.
constexpr BulletRow kBullets[] = {
    {PoolKey::Bullet_Tank, 1.5f, 3.0f},         {PoolKey::Bullet_Mortar, 2.0f, 4.0f},
    {PoolKey::Bullet_Bomb, 2.5f, 6.0f},         {PoolKey::Bullet_Mauser, 0.3f, 0.3f},
    {PoolKey::Bullet_Flamethrower, 0.3f, 0.5f},
};

const BulletRow* RowOf(PoolKey key) {
    for (const BulletRow& row : kBullets) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// With no steady rate, the single burst at time 0 gives all 30 particles, and they live half of
// hitSeconds. A tank shell's 1.5 seconds give 0.75, so the effect is over before the bullet goes
// back.
ParticleSystem& HitParticle(ObjectBuilder& root, const BulletRow& row) {
    auto& hit = root.Child("HitParticle").Add<ParticleSystem>();
    hit.main.loop = false;
    hit.main.playOnAwake = false;
    hit.main.duration = row.hitSeconds * 0.5f;
    hit.main.startLifetime = row.hitSeconds * 0.5f;
    hit.main.startSize = row.blastSize;
    hit.rateOverTime = 0.0f;
    hit.bursts = {{0.0f, 30}};
    return hit;
}

}  // namespace

void BuildBullet(ObjectBuilder& root, PoolKey key) {
    // A key without a row still gets a working bullet, with a 3-second impact of size 1.
    static constexpr BulletRow kDefault{PoolKey::None, 3.0f, 1.0f};
    const BulletRow* found = RowOf(key);
    const BulletRow& row = found != nullptr ? *found : kDefault;
    root.Add<BasePoolObject>().SetPoolKey(std::string(Enum<PoolKey>::Name(key)));
    ObjectBuilder model = root.Child("Model");
    // Points at whichever holder type is added, so the fields they share are set once, after the
    // branch.
    BulletHolder* holder = nullptr;
    if (key == PoolKey::Bullet_Mortar) {
        auto& mortar = root.Add<MortarBulletHolder>();
        mortar.mortarVisualRoot = model.transform();
        holder = &mortar;
    } else {
        holder = &root.Add<BulletHolder>();
    }
    holder->hitParticle = &HitParticle(root, row);
    holder->destroyTime = row.hitSeconds;
}

void RegisterBulletTemplates() {
    for (const BulletRow& row : kBullets) {
        const PoolKey key = row.key;
        Resources::RegisterTemplate("Prefabs/" + std::string(Enum<PoolKey>::Name(key)),
                                    [key](ObjectBuilder& root) { BuildBullet(root, key); });
    }
}

}  // namespace sv
