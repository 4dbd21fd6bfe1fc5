/*
 * Checks a turret mount that fires for as long as its stick is held, turns on the spot and wears
 * itself out. Each held frame is a Move followed by a step, and the shots arrive in the list that
 * the base fixture fills from the turret's event. The ammo count goes up by one per shot, empty
 * ones included, and destroys the turret once it has reached 1000.
 */
#include "game/entities/mounts/MinigunMount.h"

#include <gtest/gtest.h>

#include "tests/game/entities/MountTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class MinigunMountTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        turret = SpawnMount<MinigunMount>(PoolKey::Mount_Minigun_1);
        Frames(1);
        turret->AttachDriver(*soldier);
    }
    // Frames with the stick pushed along +z.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            turret->Move({0, 0, 1});
            Engine::Step(kDt);
        }
    }
    MinigunMount* turret = nullptr;
};

TEST_F(MinigunMountTest, ItSpraysOnlyWhileTheStickIsHeldAtMostThreeEnemiesAFrame) {
    // Five enemies stand in line from 3 to 7 units ahead, two more than one frame may hit.
    for (int i = 0; i < 5; ++i) {
        Enemy({0, 0, 3.0f + static_cast<float>(i)});
    }
    Frames(5);
    EXPECT_TRUE(shots.empty()) << "no stick, no fire";
    Hold(1);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(turret->shotAmmoCount, 3);
    for (const ProjectileSpawnArgsVo& shot : shots) {
        ASSERT_TRUE(shot.target);
        EXPECT_EQ(static_cast<BaseUnitMono*>(shot.target.get())->unitVo()->team, 1);
        EXPECT_EQ(shot.damage, 10);
    }
    Hold(4);
    EXPECT_EQ(shots.size(), 15u) << "no fire delay";
    // Frames steps without calling Move, which counts as letting go of the stick.
    Frames(3);
    EXPECT_EQ(shots.size(), 15u);
}

TEST_F(MinigunMountTest, NothingInFrontIsAHarmlessShotAheadAndFriendsAreSkipped) {
    BaseUnitMono* friendOnLine = Spawn(PoolKey::Solider_Rifle_E, 0, {{0, 0, 3}}, {100});
    // On the enemy layer he is found by the turret's search, so it has to be his team that rules
    // him out.
    friendOnLine->gameObject()->SetLayer(LayerMask::NameToLayer("Enemy"));
    Hold(1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(shots[0].target) << "the friend in the way is not shot";
    EXPECT_EQ(shots[0].damage, 0);
    EXPECT_FLOAT_EQ(shots[0].damageChance, 0.0f);
    // With no target the shot ends 6 units straight ahead of the muzzle.
    test::ExpectNear(shots[0].targetAsVector, shots[0].muzzleStart.position.ToVector3() + turret->weaponMuzzle->forward() * 6.0f);
    EXPECT_EQ(turret->shotAmmoCount, 1);
}

TEST_F(MinigunMountTest, ItBlowsItselfUpAtItsThousandthShotGodModeOrNot) {
    turret->unitVo()->unitStatsVo.isGod = true;
    int deaths = 0;
    turret->OnDead.Add([&](BaseEntityMono&) { ++deaths; });
    // One short of the limit, so the next shot is the thousandth.
    turret->shotAmmoCount = 999;
    Hold(1);
    EXPECT_EQ(turret->shotAmmoCount, 1000);
    // The thousandth shot is still fired and the turret survives that frame; the next held frame
    // destroys it before it can shoot.
    EXPECT_FALSE(turret->isDead());
    Hold(1);
    EXPECT_TRUE(turret->isDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(shots.size(), 1u) << "the last frame fires nothing";
    EXPECT_TRUE(turret->unitVo()->unitStatsVo.isGod);

    turret->SetVo(std::make_shared<UnitVo>());
    EXPECT_EQ(turret->shotAmmoCount, 0) << "a new record, a new belt";
}

TEST_F(MinigunMountTest, ItTurnsInPlaceTowardTheStickAtThreeHundredSixtyDegreesASecond) {
    const Vector3 before = turret->transform()->position();
    for (int i = 0; i < 15; ++i) {
        turret->Move({1, 0, 0});
        Engine::Step(kDt);
    }
    // 15 frames at 360 / 60 = 6 degrees each make 90.
    EXPECT_NEAR(turret->transform()->rotation().eulerAngles().y, 90.0f, 1.0f);
    test::ExpectNear(turret->transform()->position(), before);
    turret->Move(Vector3::zero());
    EXPECT_NEAR(turret->transform()->rotation().eulerAngles().y, 90.0f, 1.0f);
}

}  // namespace
}  // namespace sv
