/*
 * Exercises the player's soldier on his own, with no mediator or view: he is spawned from the
 * game's template, armed, and given leave to move, attack and aim. Tests put enemies in his
 * vicinity, hit him or seat him on a mount, then run frames and read his target, animator, health
 * and collider. Frame steps the engine first and then calls his two ticks by hand. Riding is acted
 * out by setting his mount field and calling the matching hook, so the mount itself needs no
 * logic.
 */
#include "game/entities/units/PlayerSoldier.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/units/LeaderEffect.h"
#include "game/entities/units/UnitController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// A mount the soldier sits on: it keeps what hits it.
class TestMount : public BaseMount {
public:
    std::vector<int> hits;
    void Move(const Vector3&) override {}
    bool hasDriver() const override { return false; }
    // Attaching and detaching do nothing here because Ride and GetOff change the soldier's side
    // directly.
    void AttachDriver(PlayerSoldier&) override {}
    void DetachCurrentDriver() override {}
    void TakeDamage(int amount) override { hits.push_back(amount); }
};

class PlayerSoldierTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate(
            "PlayerPrefab",
            [](GameObject& go) {
                ObjectBuilder root(go);
                BuildPlayerSoldier(root);
            },
            1);
        RegisterTemplate("Solider_Rifle_E", [](GameObject& go) {
            ObjectBuilder root(go);
            BuildFootSoldier(root, {1, {3.4f}});
        });
        rifle = AddWeaponRow(WeaponType::MAUSER_RIFLE, 0.5f, 12.0f);
        RegisterTemplate("MAUSER_RIFLE", [](GameObject& go) {
            go.AddComponent<MauserWeapon>()->weaponType = WeaponType::MAUSER_RIFLE;
        });
        player = static_cast<PlayerSoldier*>(Spawn(PoolKey::PlayerPrefab, 0, {}, {100}));
        player->unitVo()->unitStatsVo.isControlledByPlayer = true;
        player->unitVo()->weaponType = WeaponType::MAUSER_RIFLE;
        // The player flag and the weapon type were written straight into his record, so he has to
        // be told to take them up.
        player->OnUnitVoUpdated();
        for (AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_ATTACK, AIFlags::CAN_AIM}) {
            player->aiFeatures.SetFlag(flag, true);
        }
        Engine::Step(1.0f / 60.0f);  // started: the capsule's own radius is known
    }

    // Adds the enemy to the vicinity by hand, so it is a candidate target without any trigger
    // contact. Distances are the caller's choice and should stay within the rifle's range of 12 if
    // he is to fire.
    BaseUnitMono* Enemy(const Vector3& at) {
        BaseUnitMono* enemy = Spawn(PoolKey::Solider_Rifle_E, 1, {at}, {100});
        enemy->unitVo()->canBeTargeted = true;
        player->AddUnitToVicinity(enemy);
        return enemy;
    }
    // The order matters: the engine step moves the clock, then the update and late update ticks
    // work with the new time.
    void Frame() {
        Engine::Step(1.0f / 60.0f);
        player->UpdateTick();
        player->LateUpdateTick();
    }
    TestMount* Mount(MountType type) {
        auto* mount = GameObject::Create("Mount")->AddComponent<TestMount>();
        mount->mountType = type;
        return mount;
    }
    void Ride(TestMount* mount) {
        // The hook takes no argument, so the mount has to be in the field before it is called.
        player->currentMount = mount;
        player->OnMountAttached();
    }
    void GetOff() {
        // The field is already empty when the hook runs, so whatever must be restored has to have
        // been kept by the soldier since he mounted.
        player->currentMount = nullptr;
        player->OnMountDetached();
    }

    std::shared_ptr<WeaponVo> rifle;
    PlayerSoldier* player = nullptr;
};

// The second enemy stands 3 away against 10 for the first and off to the side, so a switch within
// one frame shows that he neither keeps an old target nor waits to turn.
TEST_F(PlayerSoldierTest, RetargetsEveryFrameAndFiresAsTheWeaponAllowsButNotWhileRiding) {
    BaseUnitMono* far = Enemy({0.0f, 0.0f, 10.0f});
    std::vector<float> shots;
    player->SpawnProjectile.Add(
        [&](const ProjectileSpawnArgsVo&) { shots.push_back(Time::time()); });
    Engine::Step(1.0f);  // the rifle is ready
    Frame();
    EXPECT_EQ(player->currentDetectedTarget(), far);
    EXPECT_TRUE(player->animator->GetBool(PlayerSoldier::kIsAiming));
    ASSERT_EQ(shots.size(), 1u) << "no turning wait";

    BaseUnitMono* near = Enemy({3.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(player->currentDetectedTarget(), near) << "the nearest, at once";
    // Sixty frames make one second. With a delay of a little over 0.5 s between shots, one or two
    // more fit in after the first, hence the bounds of two and three.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    // One shot per half-second delay over the second.
    EXPECT_GE(shots.size(), 2u);
    EXPECT_LE(shots.size(), 3u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GT(shots[i] - shots[i - 1], 0.5f);
    }

    const std::size_t before = shots.size();
    // The enemies stay in his vicinity and a second is enough for another shot, so the unchanged
    // count is due to riding.
    Ride(Mount(MountType::HORSE));
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    EXPECT_EQ(shots.size(), before);
}

// The enemy stays 5 away and in his vicinity, so losing the target comes from the flag alone. The
// animator, the detected target and the aim point must all be cleared together.
TEST_F(PlayerSoldierTest, WithoutLeaveToAimHeDropsHisAim) {
    Enemy({0.0f, 0.0f, 5.0f});
    Frame();
    ASSERT_TRUE(player->animator->GetBool(PlayerSoldier::kIsAiming));
    player->aiFeatures.SetFlag(AIFlags::CAN_AIM, false);
    Frame();
    EXPECT_FALSE(player->animator->GetBool(PlayerSoldier::kIsAiming));
    EXPECT_EQ(player->currentDetectedTarget(), nullptr);
    EXPECT_FALSE(player->aimAt);
}

// A lethal hit only marks the report as pending; a later frame with time running delivers it.
// Until then further hits do not add reports, and a revive cancels it.
TEST_F(PlayerSoldierTest, ALethalHitDuringPauseIsReportedAfterResumeAndVoidAfterARevive) {
    int reports = 0;
    player->OnDead.Add([&](BaseEntityMono&) { ++reports; });
    Time::SetTimeScale(0.0f);
    player->TakeDamage(1000);
    EXPECT_TRUE(player->isDeathReportPending());
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    EXPECT_EQ(reports, 0) << "paused";
    player->TakeDamage(1000);  // ignored while pending
    Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(reports, 1);

    player->Revive();
    // Killed and revived with no frame between, so the pending report has no chance to go out and
    // the count stays at 1.
    player->TakeDamage(1000);
    player->Revive();
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(reports, 1) << "revived before the report";
    EXPECT_FALSE(player->isDead());
}

TEST_F(PlayerSoldierTest, HisOwnDamageHonoursGod) {
    player->unitVo()->unitStatsVo.isGod = true;
    player->TakeDamage(1000);
    EXPECT_FALSE(player->isDead());
    EXPECT_FALSE(player->isDeathReportPending());
}

// At level 5 the second radius applies: 8 + 2 from equipment = 10. The first radius would give 6 +
// 2 = 8.
TEST_F(PlayerSoldierTest, TheAuraGrowsWithEquipmentAndLevel) {
    player->playerBoostRadius = {6.0f, 8.0f};
    player->unitVo()->unitStatsVo.unitLevel = 5;
    ActiveStatBoosts totals;
    totals.AuraRange = 2.0;
    totals.TroopDamageAura = 4.0;
    player->SetCurrentBoosts(totals);
    EXPECT_FLOAT_EQ(player->CurrentBoostRadius(), 10.0f);
    auto* aura = player->GetComponentInChildren<LeaderEffect>(true);
    ASSERT_TRUE(aura->boosts.has_value());
    // The damage boost is expected at index 1, so the order of the aura's list matters to this
    // test.
    EXPECT_EQ(aura->boosts->at(1).boostType, TroopBoostType::DAMAGE);
    EXPECT_FLOAT_EQ(aura->boosts->at(1).boostValue, 4.0f);
}

// On the plane a hit changes nothing and raises no notice. On the horse the full amount goes to
// the mount and his own health stays at 100, yet the health notice is still raised once.
TEST_F(PlayerSoldierTest, OnThePlaneHitsAreIgnoredOnAHorseTheyReachTheMount) {
    std::vector<std::string> notices;
    player->OnHealthChange.Add([&](BaseEntityMono&) { notices.push_back("health"); });
    TestMount* plane = Mount(MountType::PLANE);
    Ride(plane);
    player->TakeDamage(30);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(player->unitVo()->unitStatsVo.currentHealth(), 100);
    GetOff();

    TestMount* horse = Mount(MountType::HORSE);
    Ride(horse);
    player->TakeDamage(500);
    EXPECT_EQ(horse->hits, std::vector<int>{500});
    EXPECT_EQ(player->unitVo()->unitStatsVo.currentHealth(), 100) << "even a lethal hit";
    EXPECT_EQ(notices, std::vector<std::string>{"health"});
    EXPECT_FALSE(player->isDeathReportPending());
}

TEST_F(PlayerSoldierTest, RidingWidensHimHidesDiscAndWeaponAndThePlaneHidesHisTags) {
    auto* capsule = player->GetComponent<CapsuleCollider>();
    // Read after the fixture's first engine step, so it is the radius he has on foot and the one
    // he must get back.
    const float radius = capsule->radius();
    GameObject* disc = player->transform()->Find("Disc")->gameObject();
    BaseWeapon* weapon = player->equippedWeapon();
    ASSERT_NE(weapon, nullptr);
    std::vector<MeshRenderer*> tags;
    for (int i = 0; i < 2; ++i) {
        tags.push_back(
            GameObject::Create("Tag", player->transform())->AddComponent<MeshRenderer>());
        player->playerCurrencyVisuals.emplace_back(tags.back());
    }
    // Keeps just the last two entries, so the list holds the two tags made here and nothing the
    // template may have added.
    player->playerCurrencyVisuals.erase(player->playerCurrencyVisuals.begin(),
                                        player->playerCurrencyVisuals.end() - 2);
    // One tag is off before he boards: turning them all on afterwards would pass for the first tag
    // but fail for this one.
    tags[1]->SetEnabled(false);

    Ride(Mount(MountType::PLANE));
    EXPECT_FLOAT_EQ(capsule->radius(), radius + 1.0f);
    EXPECT_FALSE(disc->activeSelf());
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
    EXPECT_FALSE(player->unitController->enabled());
    EXPECT_TRUE(player->disablePushBack());
    EXPECT_FALSE(tags[0]->enabled());
    EXPECT_FALSE(tags[1]->enabled());

    GetOff();
    EXPECT_FLOAT_EQ(capsule->radius(), radius);
    EXPECT_TRUE(disc->activeSelf());
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    EXPECT_TRUE(player->unitController->enabled());
    EXPECT_TRUE(tags[0]->enabled());
    EXPECT_FALSE(tags[1]->enabled()) << "each back to its own state";
}

}  // namespace
}  // namespace sv
