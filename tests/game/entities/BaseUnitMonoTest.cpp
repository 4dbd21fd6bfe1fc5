/*
 * Drives a unit through damage, healing, binding to a record and reuse by the pool, and checks
 * both the numbers in the record and the notices given on the way. The test unit writes its
 * protected hooks into the same list that the fixture's public listeners write to, so the order
 * between hooks and listeners can be compared as one sequence. Units come from the battlefield's
 * pool, which means they are already bound when a test gets them.
 */
#include "game/entities/units/BaseUnitMono.h"

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// Notes every notice in the order the unit gives them.
class NoticeUnit : public BaseUnitMono {
public:
    // Null until the fixture sets it after spawning, so hooks called before that are dropped.
    std::vector<std::string>* notices = nullptr;

protected:
    void OnDamageTaken(int amount) override { Note("damaged " + std::to_string(amount)); }
    void OnUnitDied() override { Note("died"); }

private:
    void Note(const std::string& what) {
        if (notices != nullptr) {
            notices->push_back(what);
        }
    }
};

class BaseUnitMonoTest : public BattlefieldTest {
protected:
    // The base comes first because it resets the engine, which the template is then created in.
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate("TestUnit", [](GameObject& go) { go.AddComponent<NoticeUnit>(); });
    }
    // Listeners are added after Spawn has bound the record, so health changes caused by binding
    // stay out of the list. The cast holds because the TestUnit template carries a NoticeUnit.
    NoticeUnit* Unit(std::vector<std::int32_t> levels = {100}) {
        auto* unit = static_cast<NoticeUnit*>(Spawn(PoolKey::TestUnit, 0, {}, std::move(levels)));
        unit->notices = &notices;
        unit->OnHealthChange.Add([this](BaseEntityMono&) { notices.push_back("health"); });
        unit->OnTakeDamage.Add([this](BaseEntityMono&) { notices.push_back("hit"); });
        unit->OnDead.Add([this](BaseEntityMono&) { notices.push_back("dead"); });
        return unit;
    }
    // Needs a bound unit, since it dereferences the record.
    static UnitStatsVo& Stats(BaseUnitMono* unit) { return unit->unitVo()->unitStatsVo; }

    std::vector<std::string> notices;
};

struct DamageCase {
    const char* name;
    int health;
    bool god;
    std::vector<int> hits;
    int healthAfter;
    std::vector<std::string> notices;
};

// Pins the order: health change, damage hook, hit listeners, death hook, death listeners. The hook
// gets the full amount dealt, not the health lost: a hit of 90 on 40 health reports 90 and leaves
// 0. A god reports the same 90 and keeps his 40, and a hit on a dead unit reports nothing.
TEST_F(BaseUnitMonoTest, DamageTable) {
    using N = std::vector<std::string>;
    const std::vector<DamageCase> cases = {
        {"exact kill", 40, false, {40}, 0, N{"health", "damaged 40", "hit", "died", "dead"}},
        {"overkill", 40, false, {90}, 0, N{"health", "damaged 90", "hit", "died", "dead"}},
        {"second hit after death", 40, false, {40, 5}, 0,
         N{"health", "damaged 40", "hit", "died", "dead"}},
        {"god", 40, true, {90}, 40, N{"health", "damaged 90", "hit"}},
        {"wound", 40, false, {15}, 25, N{"health", "damaged 15", "hit"}},
    };
    for (const DamageCase& c : cases) {
        notices.clear();
        NoticeUnit* unit = Unit();
        // Written straight to the record, which raises no health notice; the expected lists would
        // otherwise begin with a second one.
        Stats(unit).SetHealth(c.health);
        Stats(unit).isGod = c.god;
        for (const int hit : c.hits) {
            unit->TakeDamage(hit);
        }
        EXPECT_EQ(Stats(unit).currentHealth(), c.healthAfter) << c.name;
        EXPECT_EQ(notices, c.notices) << c.name;
        // The pool clears only the death and fire listeners; the next case adds its own.
        unit->OnHealthChange.Clear();
        unit->OnTakeDamage.Clear();
        Return(unit);
    }
}

// Spawn writes a health of 1 and binding fills it to the level's 100. From there -30 gives 70, and
// -500 stops at 0 with a health notice but no death. Healing by 500 then lifts the unit from 0 and
// stops at the maximum of 100.
TEST_F(BaseUnitMonoTest, NegativeHealLowersHealthButNeverKills) {
    NoticeUnit* unit = Unit();
    unit->Heal(-30);
    EXPECT_EQ(Stats(unit).currentHealth(), 70);
    unit->Heal(-500);
    EXPECT_EQ(Stats(unit).currentHealth(), 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"health", "health"}));
    unit->Heal(500);
    EXPECT_EQ(Stats(unit).currentHealth(), 100);
}

TEST_F(BaseUnitMonoTest, ALastListenerThatPoolsTheUnitStillSeesOneDeath) {
    NoticeUnit* unit = Unit();
    int deaths = 0;
    unit->OnDead.Add([&](BaseEntityMono& dead) {
        ++deaths;
        // The pool clears the death listeners while this very notice is being raised, so raising
        // must survive losing its list. The second hit then lands on a unit already pooled.
        pool.Return(dead.gameObject());
    });
    unit->TakeDamage(100);
    unit->TakeDamage(100);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
}

struct BindCase {
    const char* name;
    int health;
    int level;
    int maxAfter;
    int healthAfter;
};

// Levels count from 0 and are held within the table: with {100, 150, 200}, level 1 gives 150,
// level -1 the first entry and level 7 the last. A living unit is filled to its new maximum, so 30
// becomes 100, while a health of 0 is kept.
TEST_F(BaseUnitMonoTest, BindingFitsLivingUnitsToTheirLevel) {
    const std::vector<BindCase> cases = {
        {"living at 30 of 100", 30, 0, 100, 100},
        {"dead stays dead", 0, 0, 100, 0},
        {"second level", 1, 1, 150, 150},
        {"level below the table", 5, -1, 100, 100},
        {"level past the end", 5, 7, 200, 200},
    };
    for (const BindCase& c : cases) {
        NoticeUnit* unit = Unit({100, 150, 200});
        std::shared_ptr<UnitVo> vo = unit->unitVo();
        vo->unitStatsVo.maxHealth = 100;
        vo->unitStatsVo.SetHealth(c.health);
        vo->unitStatsVo.unitLevel = c.level;
        // The same record is bound a second time after its values were changed, since the fitting
        // happens during binding.
        unit->SetVo(vo);
        EXPECT_EQ(Stats(unit).maxHealth, c.maxAfter) << c.name;
        EXPECT_EQ(Stats(unit).currentHealth(), c.healthAfter) << c.name;
        Return(unit);
    }
}

// The setter still raises its event for a record that is not a unit's, but the unit's typed view
// of it is null. Damage and healing must both cope with that null.
TEST_F(BaseUnitMonoTest, ARecordOfAnotherKindLeavesTheUnitUnbound) {
    NoticeUnit* unit = Unit();
    int sets = 0;
    unit->OnBaseEntityVoSet.Add([&] { ++sets; });
    unit->SetVo(std::make_shared<BaseGameEntityVo>());
    EXPECT_EQ(unit->unitVo(), nullptr);
    EXPECT_EQ(sets, 1);
    unit->TakeDamage(10);  // unbound: nothing to hurt, no crash
    unit->Heal(10);
}

// The pool key makes the difference: a unit spawned as PlayerPrefab gets a one-entry health table
// of 1000 and is filled from it even at 0, while the unit under TestUnit stays dead.
TEST_F(BaseUnitMonoTest, ThePlayersAvatarStartsAtAThousandEvenFromADeadRecord) {
    RegisterTemplate("PlayerPrefab", [](GameObject& go) { go.AddComponent<NoticeUnit>(); });
    BaseUnitMono* player = Spawn(PoolKey::PlayerPrefab, 0);
    Stats(player).SetHealth(0);
    player->TrySetRemoteHealth();
    EXPECT_EQ(Stats(player).maxHealth, 1000);
    EXPECT_EQ(Stats(player).currentHealth(), 1000);
    EXPECT_EQ(Stats(player).healthLevels, (std::vector<std::int32_t>{1000}));

    NoticeUnit* other = Unit();
    Stats(other).SetHealth(0);
    other->TrySetRemoteHealth();
    EXPECT_EQ(Stats(other).currentHealth(), 0);
}

// Listeners to the pool's own get and return events outlive the trip, as the count of one get
// after reuse shows. Those for death and projectiles do not.
TEST_F(BaseUnitMonoTest, APooledUnitForgetsThePreviousLifesListeners) {
    NoticeUnit* unit = Unit();
    int fires = 0;
    unit->SpawnProjectile.Add([&](const ProjectileSpawnArgsVo&) { ++fires; });
    int gets = 0;
    int returns = 0;
    unit->OnGetFromPoolEvent.Add([&] { ++gets; });
    unit->OnReturnToPoolEvent.Add([&] { ++returns; });
    Return(unit);
    EXPECT_EQ(returns, 1);

    // Both idle objects are handed out in turn; take until this one comes back.
    NoticeUnit* again = nullptr;
    for (int i = 0; i < 3 && again != unit; ++i) {
        again = static_cast<NoticeUnit*>(Spawn(PoolKey::TestUnit, 0));
    }
    ASSERT_EQ(again, unit);
    EXPECT_EQ(gets, 1);
    notices.clear();
    // Raised by hand, so any listener left from the earlier life would show itself here.
    unit->OnDead.Raise(*unit);
    unit->SpawnProjectile.Raise(ProjectileSpawnArgsVo{});
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(fires, 0);
}

TEST_F(BaseUnitMonoTest, CachedPoseGoesOnlyToTheBoundObject) {
    LogCapture capture;
    NoticeUnit* unit = Unit();
    unit->transform()->SetLocalPosition({1, 2, 3});
    unit->CacheTransformToVo();
    unit->transform()->SetLocalPosition({0, 0, 0});
    unit->ApplyCachedTransformFromVo();
    EXPECT_EQ(unit->transform()->localPosition(), (Vector3{1, 2, 3}));

    // The record now points at another object, so the unit must refuse to take a pose from it and
    // log an error instead.
    unit->unitVo()->gameObjectRef = GameObject::Create("stranger");
    unit->ApplyCachedTransformFromVo();
    EXPECT_TRUE(capture->Contains(LogType::Error, "Unit Vo Does Not Reference To TestUnit"));
    // Goes through the base type, whose error begins with Entity and also names the object the
    // record points to.
    static_cast<BaseEntityMono*>(unit)->CacheTransformToVo();
    EXPECT_TRUE(capture->Contains(
        LogType::Error, "Entity Vo Does Not Reference To TestUnit , Vo Ref stranger"));
}

}  // namespace
}  // namespace sv
