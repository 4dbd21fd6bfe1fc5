/*
 * Tests weapons mostly as soldiers carry them: the wait between shots, the range, the shared
 * statistics, the muzzle order and the slot's exchange with the pool. A typical test registers a
 * weapon first, then makes a unit and reads its equipped weapon, because the unit is armed while
 * it is being made. Time moves only when a test steps the engine, so delays can be probed on
 * either side of their limit. Idle counts the pooled weapons not in use and so shows whether one
 * was taken, given back or lost.
 */
#include <gtest/gtest.h>

#include "game/entities/weapons/MechWeapon.h"
#include "game/entities/weapons/TankCannon.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "tests/game/entities/CombatFixture.h"

namespace sv {
namespace {

using WeaponTest = CombatTest;

// Steps the clock to exactly `seconds` of game time from 0.
void StepTo(float seconds) {
    // Steps by the gap between the wanted time and the clock: at 10, a call with 10.5 advances
    // 0.5. The argument must not lie behind the clock, or the step would be negative.
    Engine::Step(seconds - Time::time());
}

TEST_F(WeaponTest, FireDelayIsStrictAndNeverBelowTheFloor) {
    auto row = RegisterWeapon(WeaponType::MAUSER_RIFLE, 0.5f);
    auto* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    BaseWeapon* rifle = unit->equippedWeapon();
    ASSERT_NE(rifle, nullptr);

    StepTo(10.0f);
    rifle->DoFireEffect();
    // 10, 10.5 and 0.5 are exact as floats, so this lands on the limit itself and not merely near
    // it.
    StepTo(10.5f);
    EXPECT_FALSE(rifle->canFire()) << "exactly one delay after the shot";
    Engine::Step(0.01f);
    EXPECT_TRUE(rifle->canFire());

    // A boost may push the shared delay below zero; shots still keep the floor apart.
    row->fireDelay = -0.3f;
    rifle->DoFireEffect();
    // Two steps bracket the floor: 0.03 s after the shot is too early, 0.06 s is enough.
    Engine::Step(0.03f);
    EXPECT_FALSE(rifle->canFire());
    Engine::Step(0.03f);
    EXPECT_TRUE(rifle->canFire());
    // The floor is applied when the delay is used and not written back, so the shared row keeps
    // its negative value.
    EXPECT_FLOAT_EQ(row->fireDelay, -0.3f);
}

TEST_F(WeaponTest, AWeaponWithoutStatisticsIsLoggedAndNeverFires) {
    // Registers a template without a statistics row, so the soldier does get a rifle, but one with
    // no delay or range to read.
    RegisterTemplate("AK", [](GameObject& go) {
        go.AddComponent<AssaultRifleWeapon>()->weaponType = WeaponType::AK;
    });
    // Capture has to start before the soldier is made, since that is when the error is logged.
    LogCapture log;
    auto* unit = Soldier(0, {}, WeaponType::AK);
    auto* target = Soldier(1, {1.0f, 0.0f, 0.0f});
    BaseWeapon* rifle = unit->equippedWeapon();
    ASSERT_NE(rifle, nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Unable to get weapon of type AK/"));

    // A long wait, so that a refusal to fire cannot be put down to a running delay.
    Engine::Step(5.0f);
    EXPECT_FALSE(rifle->canFire());
    EXPECT_EQ(rifle->range(), 0.0f);
    unit->SetCurrentTarget(target);
    EXPECT_FALSE(unit->isInFireRange());
}

TEST_F(WeaponTest, RangeIsTheSharedRangeLessTheObjectsOwnOffset) {
    auto row = RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f, 12.0f);
    // The bounds are set before the soldier is made, because the offset has been drawn by the time
    // the weapon is equipped. With a range of 12, an offset of 1 gives 11, and the result lies
    // between 10.5 and 12.
    row->randRangOffsetMin = 0.0f;
    row->randRangOffsetMax = 1.5f;
    BaseWeapon* rifle = Soldier(0, {}, WeaponType::MAUSER_RIFLE)->equippedWeapon();
    EXPECT_GE(rifle->randRangeOffset, 0.0f);
    EXPECT_LE(rifle->randRangeOffset, 1.5f);
    EXPECT_FLOAT_EQ(rifle->range(), 12.0f - rifle->randRangeOffset);
}

TEST_F(WeaponTest, TwoSoldiersOfOneTypeShareOneRecord) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f);
    BaseWeapon* first = Soldier(0, {}, WeaponType::MAUSER_RIFLE)->equippedWeapon();
    BaseWeapon* second = Soldier(1, {}, WeaponType::MAUSER_RIFLE)->equippedWeapon();
    // Two separate weapon objects must exist, or the check below would just read back the value it
    // wrote. The record behind them is one, so a change through either weapon reaches both.
    ASSERT_NE(first, second);
    first->weaponVo->fireDelay = 0.25f;
    EXPECT_FLOAT_EQ(second->weaponVo->fireDelay, 0.25f);
}

TEST_F(WeaponTest, MechFlashesMuzzleTwoThenOneThenRests) {
    AddWeaponRow(WeaponType::MOUNT_MECH_GUN);
    GameObject* go = GameObject::Create("Mech");
    ObjectBuilder root(*go);
    auto& mech = root.Add<MechWeapon>();
    mech.weaponType = WeaponType::MOUNT_MECH_GUN;
    Transform* left = root.Child("Muzzle1").transform();
    Transform* right = root.Child("Muzzle2").transform();
    mech.muzzle1 = left;
    mech.muzzle2 = right;
    mech.muzzle1Particle = &root.Child("Flash1").Add<ParticleSystem>();
    mech.muzzle2Particle = &root.Child("Flash2").Add<ParticleSystem>();
    for (ParticleSystem* flash : {mech.muzzle1Particle.get(), mech.muzzle2Particle.get()}) {
        // A flash that started by itself would already be emitting at the first shot and would not
        // be counted.
        flash->main.playOnAwake = false;
        flash->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // Run by hand after the muzzles are wired, as it settles which one is current; it must be the
    // second, the one that flashes first.
    mech.Awake();
    EXPECT_EQ(mech.muzzle.get(), right);

    std::vector<std::string> flashes;
    for (int shot = 0; shot < 6; ++shot) {
        const bool one = mech.muzzle1Particle->isEmitting();
        const bool two = mech.muzzle2Particle->isEmitting();
        mech.DoFireEffect();
        // Counts a flash only if this shot switched it on, by comparing the state before and
        // after.
        const bool oneNow = mech.muzzle1Particle->isEmitting() && !one;
        const bool twoNow = mech.muzzle2Particle->isEmitting() && !two;
        flashes.push_back(twoNow ? "2" : oneNow ? "1" : "-");
        // Both flashes are put out after each shot; one left burning would hide its next start and
        // be recorded as "-".
        mech.muzzle1Particle->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        mech.muzzle2Particle->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    EXPECT_EQ(flashes, (std::vector<std::string>{"2", "1", "-", "2", "1", "-"}));
}

TEST_F(WeaponTest, TheSlotTakesGivesBackAndSwitchesThroughThePool) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE);
    RegisterWeapon<AssaultRifleWeapon>(WeaponType::AK);
    auto* unit = Soldier(0);
    WeaponList& slot = *unit->weaponList;

    slot.EnableWeapon(WeaponType::MAUSER_RIFLE);
    BaseWeapon* rifle = slot.currentSelectedWeapon();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->transform()->parent()->name(), "WeaponPos");
    // Two rifles are pooled for the type: one in the hand leaves one idle, and giving it back
    // makes two again.
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 1u);

    slot.EnableWeapon(WeaponType::MAUSER_RIFLE);
    EXPECT_EQ(slot.currentSelectedWeapon(), rifle) << "the same type leaves the pool alone";
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 1u);

    // Switching gives the old weapon back and takes the new one: idle rifles go from 1 to 2, idle
    // AKs from 2 to 1.
    slot.EnableWeapon(WeaponType::AK);
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 2u);
    EXPECT_EQ(Idle(WeaponType::AK), 1u);

    Return(unit);
    EXPECT_EQ(Idle(WeaponType::AK), 2u);
    EXPECT_EQ(slot.currentSelectedWeapon(), nullptr);
}

TEST_F(WeaponTest, AMissingKeyOrHandKeepsNoWeaponAndLosesNoneToThePool) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE);
    LogCapture log;
    auto* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    WeaponList& slot = *unit->weaponList;

    // No weapon was registered under this type, so the old rifle goes back and nothing takes its
    // place.
    slot.EnableWeapon(WeaponType::SNIPER);
    EXPECT_TRUE(log->Contains(LogType::Error, "Pool helper doesn't have weapon key : SNIPER"));
    EXPECT_EQ(slot.currentSelectedWeapon(), nullptr) << "the returned rifle is forgotten";
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 2u);

    // Without a hand the new weapon goes straight back.
    Object::DestroyImmediate(unit->transform()->Find("WeaponPos")->gameObject());
    // The slot's own reference is cleared along with the hand object, so nothing is left to attach
    // a weapon to.
    slot.weaponGrabSource = nullptr;
    slot.EnableWeapon(WeaponType::MAUSER_RIFLE);
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "Unable to find weapon grab source for : MAUSER_RIFLE/TestUnit"));
    EXPECT_EQ(slot.currentSelectedWeapon(), nullptr);
    // Still two idle: the rifle taken for the missing hand was returned and not dropped.
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 2u);
    EXPECT_EQ(slot.lastSelectedWeapon(), WeaponType::NONE);
}

TEST_F(WeaponTest, AForcedWeaponNeverTouchesThePool) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE);
    RegisterTemplate("Tank", [](GameObject& go) {
        BuildUnit(go);
        ObjectBuilder root(go);
        auto& cannon = root.Find("WeaponPos").Child("Cannon").Add<TankCannon>();
        // Uses the same type as the pooled rifles on purpose: if the slot went to the pool for it,
        // the idle count at the end would no longer be 2.
        cannon.weaponType = WeaponType::MAUSER_RIFLE;
        // The search includes inactive objects, so the list is found even while the template is
        // switched off.
        go.GetComponentInChildren<WeaponList>(true)->forcedWeapon = &cannon;
    });
    GameObject* tank = pool.Get("Tank");
    auto* unit = tank->GetComponent<CombatUnit>();
    unit->weaponList->EnableWeapon(WeaponType::MAUSER_RIFLE);
    EXPECT_EQ(unit->equippedWeapon(), tank->GetComponentInChildren<TankCannon>());
    unit->weaponList->ReturnFromPool();
    EXPECT_EQ(unit->equippedWeapon(), tank->GetComponentInChildren<TankCannon>());
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 2u);
}

}  // namespace
}  // namespace sv
