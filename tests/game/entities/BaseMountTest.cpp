/*
 * Runs mounts taken from pools, and one built by hand, through damage, boarding, driving and
 * firing. The first test checks which damage stages are visible at a given health. The others
 * attach a soldier as driver and step the engine, because the glue that holds him and the firing
 * of the guns show their results over frames. The counting mount overrides the aiming and firing
 * hooks, so calls from the player mount's base code can be compared with the projectiles that were
 * spawned.
 */
#include <gtest/gtest.h>

#include "game/entities/animation/FakeChild.h"
#include "game/entities/mounts/JeepMount.h"
#include "game/entities/units/UnitController.h"
#include "platform/engine/animation/Animator.h"
#include "tests/game/entities/MountTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using BaseMountTest = MountTest;

// Additive stages pile up while exclusive ones replace each other. At 10 of 100 health the
// additive mount shows stages 0 and 1, the exclusive one stage 1 alone; at 60 neither rule would
// show a stage.
TEST_F(BaseMountTest, DamageStagesShowBelowHalfHealthAndOnlyANewRecordClearsThem) {
    struct Case {
        int health;  // of 100
        bool additive;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {60, true, {false, false, false}}, {40, true, {true, false, false}}, {10, true, {true, true, false}},
        {0, true, {true, true, true}},     {40, false, {true, false, false}}, {10, false, {false, true, false}},
        {0, false, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << "% additive " << c.additive);
        auto* jeep = SpawnMount<JeepMount>(PoolKey::Mount_Jeep_1);
        jeep->isDamageStageAdditive = c.additive;
        // A full mount has 100 health, so the row with health 40 deals 60 damage in one hit. The
        // stages must therefore come out right from a single jump, not just from a slow decline.
        jeep->TakeDamage(100 - c.health);
        std::vector<bool> shown;
        for (const Ref<GameObject>& stage : jeep->damageStages) {
            shown.push_back(stage->activeSelf());
        }
        EXPECT_EQ(shown, c.shown);
        jeep->Heal(100);
        EXPECT_EQ(jeep->damageStages[0]->activeSelf(), c.shown[0]) << "healing hides nothing";
        // The copy is taken after healing, so the new record carries restored health. Binding it
        // is what hides stage 0, which healing alone left as it was.
        jeep->SetVo(std::make_shared<UnitVo>(*jeep->unitVo()));
        EXPECT_FALSE(jeep->damageStages[0]->activeSelf()) << "a new record starts clean";
        Return(jeep);
    }
}

// A player mount that counts what it is told.
class CountingMount : public BasePlayerMount {
public:
    int newTargets = 0;
    int noTargets = 0;
    int fired = 0;
    std::vector<Vector3> aims;
    // Left empty so the mount stays where it was created.
    void Move(const Vector3&) override {}
    void AimAt(const Vector3& point) override { aims.push_back(point); }
    void NoTarget() override { ++noTargets; }
    void NewTarget() override { ++newTargets; }
    void OnFired() override { ++fired; }
};

class BasePlayerMountTest : public MountTest {
protected:
    // Builds the mount without a pool: a gun as a child, a seat one unit above the root, and a
    // listener that copies each projectile notice into the fixture's list. The weapon has to be in
    // mountWeapons before the mount is stepped, or there is nothing for it to fire.
    CountingMount* Counting() {
        GameObject* go = GameObject::Create("Counting");
        auto* mount = go->AddComponent<CountingMount>();
        ObjectBuilder gun = ObjectBuilder(*go).Child("Gun");
        auto& weapon = gun.Add<MauserWeapon>();
        weapon.weaponType = WeaponType::MAUSER_RIFLE;
        weapon.Awake();  // woke before it knew its type
        mount->mountWeapons.emplace_back(&weapon);
        mount->ridePoint = ObjectBuilder(*go).Child("Seat").At({0, 1, 0}).transform();
        mount->SpawnProjectile.Add([this](const ProjectileSpawnArgsVo& shot) { shots.push_back(shot); });
        return mount;
    }
};

// Attaching adds two followers: one on the soldier, tied to the jeep's root with a 0.05 lift, and
// one on his animator, tied to the ride point with no offset. Detaching has to remove both and
// turn his own controller back on.
TEST_F(BasePlayerMountTest, AttachingGluesTheSoldierAndHisBodyAndDetachingLetsGo) {
    auto* jeep = SpawnMount<JeepMount>(PoolKey::Mount_Jeep_1, {{5, 0, 5}});
    jeep->AttachDriver(*soldier);
    EXPECT_EQ(jeep->currentDriver.get(), soldier);
    EXPECT_EQ(soldier->currentMount.get(), jeep);
    EXPECT_FALSE(soldier->unitController->enabled()) << "the soldier was told he rides";
    auto* body = soldier->GetComponent<FakeChild>();
    auto* seat = soldier->animator->GetComponent<FakeChild>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(body->fakeParent.get(), jeep->transform());
    EXPECT_EQ(body->updateType, FakeChild::UpdateType::FIXED);
    test::ExpectNear(body->localPosition(), {0, 0.05f, 0});
    EXPECT_EQ(seat->fakeParent.get(), jeep->ridePoint.get());
    test::ExpectNear(seat->localPosition(), Vector3::zero());

    // Stays without a driver throughout; it is there for the last line, where detaching from an
    // empty mount must be harmless.
    auto* other = SpawnMount<JeepMount>(PoolKey::Mount_Jeep_1);
    jeep->AttachDriver(*soldier);
    EXPECT_EQ(soldier->GetComponents<FakeChild>().size(), 1u) << "a second attach adds nothing";

    jeep->Move({1, 0, 0});
    Frames(10);
    test::ExpectNear(soldier->transform()->position(), jeep->transform()->position() + Vector3{0, 0.05f, 0}, 1e-3f);

    jeep->DetachCurrentDriver();
    // The followers are looked for after a frame has run, which gives their removal time to take
    // effect.
    Frames(1);
    EXPECT_EQ(soldier->GetComponent<FakeChild>(), nullptr);
    EXPECT_EQ(soldier->animator->GetComponent<FakeChild>(), nullptr);
    EXPECT_FALSE(soldier->currentMount);
    EXPECT_FALSE(jeep->hasDriver());
    EXPECT_TRUE(soldier->unitController->enabled());
    other->DetachCurrentDriver();  // an empty mount: nothing to do
}

// The target is set on the soldier, not on the mount: the mount reads it from its driver, aims at
// it and fires its own weapons. The change of target is told once, while the aim point is handed
// over as the frames run.
TEST_F(BasePlayerMountTest, WeaponsFireAtTheDriversTargetAndATargetLostIsToldOnce) {
    CountingMount* mount = Counting();
    Frames(1);
    mount->AttachDriver(*soldier);
    BaseUnitMono* enemy = Enemy({0, 0, 8});
    soldier->SetCurrentTarget(enemy);
    Engine::Step(1.0f);  // the gun is ready
    Frames(60);
    EXPECT_EQ(mount->newTargets, 1);
    EXPECT_FALSE(mount->aims.empty());
    test::ExpectNear(mount->aims.back(), {0, 0, 8});
    ASSERT_GE(shots.size(), 2u);
    EXPECT_LE(shots.size(), 3u) << "as the fire delay allows";
    // One fired notice for each projectile, so neither can be raised without the other.
    EXPECT_EQ(mount->fired, static_cast<int>(shots.size()));
    const ProjectileSpawnArgsVo& shot = shots.back();
    EXPECT_EQ(shot.target.get(), enemy);
    test::ExpectNear(shot.targetAsVector, {0, 0, 8});
    EXPECT_EQ(shot.firedTeam, 0);
    EXPECT_EQ(shot.bulletPoolKey, PoolKey::Bullet_Mauser);
    EXPECT_EQ(shot.damage, 10);

    soldier->SetCurrentTarget(nullptr);
    Frames(5);
    EXPECT_EQ(mount->noTargets, 1) << "once, not every frame";

    // Without leave to attack the guns hold, unless the mount ignores it.
    soldier->SetCurrentTarget(enemy);
    // The permission belongs to the driver. Clearing it stops the mount's guns although the target
    // is still set, and the mount's own override below lets them fire again with the flag still
    // cleared.
    soldier->aiFeatures.SetFlag(AIFlags::CAN_ATTACK, false);
    const std::size_t held = shots.size();
    Frames(60);
    EXPECT_EQ(shots.size(), held);
    mount->ignorePlayerCanAttack = true;
    Frames(60);
    EXPECT_GT(shots.size(), held);
}

}  // namespace
}  // namespace sv
