/*
 * Runs the ammunition factory on pooled buildings: dog tags in the record are pressed into
 * ammunition, two pieces per tag, in cycles of 3 s. Bind ties a record to the building,
 * OnUnitVoUpdated reports a change of level, and stepping time moves the press. The tests compare
 * the record's counts with the number of visible tags and pieces, since both must change together.
 * Exact moments within a cycle and the hint pulse on the upgrade label are checked as well.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "game/entities/buildings/AmmoHqBuildingMono.h"
#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class AmmoHqBuildingMonoTest : public StrikeBuildingTest {
protected:
    AmmoHqBuildingMono& Factory() {
        AmmoHqBuildingMono* factory = Take<AmmoHqBuildingMono>(PoolKey::HQ_AmmoProducer_1);
        EXPECT_NE(factory, nullptr);
        return *factory;
    }
    std::shared_ptr<AmmoBuildingVo> Vo(int level, int tags = 0, int ammo = 0) {
        auto vo = Record<AmmoBuildingVo>(level);
        vo->buildingCurrency = tags;
        vo->buildingAmmoCount = ammo;
        return vo;
    }
    // Counts the active visuals rather than reading the record, so a pile that no longer matches
    // its record is noticed.
    static int ShownTags(const AmmoHqBuildingMono& factory) {
        int shown = 0;
        for (const auto& tag : factory.tagVisuals) {
            shown += tag->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    static int ShownAmmo(const AmmoHqBuildingMono& factory) {
        int shown = 0;
        for (const auto& piece : factory.ammoVisuals) {
            shown += piece->gameObject()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(AmmoHqBuildingMonoTest, TheStarterTagsComeOnlyWithTheUpdateThatBuildsTheFactory) {
    struct Case {
        const char* name;
        int setLevel;
        int tags;
        int ammo;
        int expectedTags;
    };
    // Starter tags need a step from level 0 to 1 and a record with neither tags nor ammunition.
    // Two tags stay 2, three pieces of ammunition give no tags, and a record that was already at
    // level 1 when bound stays empty.
    const Case cases[] = {
        {"built empty", 0, 0, 0, 4},
        {"built with tags", 0, 2, 0, 2},
        {"built with ammunition", 0, 0, 3, 0},
        {"restored empty at level 1", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AmmoHqBuildingMono& factory = Factory();
        const auto vo = Vo(c.setLevel, c.tags, c.ammo);
        Bind(factory, vo);
        // The level is raised only after Bind, so the factory sees the change from 0 to 1 in the
        // update. Binding at level 1 straight away is the restored case.
        vo->buildingStatsVo.buildingLevel = 1;
        factory.OnUnitVoUpdated();
        EXPECT_EQ(vo->buildingCurrency, c.expectedTags) << c.name;
        EXPECT_EQ(ShownTags(factory), c.expectedTags) << c.name;
        // The building goes back to the pool, so a later case may get the same object and must not
        // inherit its tags.
        pool.Return(factory.gameObject());
    }
}

TEST_F(AmmoHqBuildingMonoTest, AFactoryEmptiedAtLevelOneGetsNoMoreFreeTags) {
    AmmoHqBuildingMono& factory = Factory();
    const auto vo = Vo(0);
    Bind(factory, vo);
    vo->buildingStatsVo.buildingLevel = 1;
    factory.OnUnitVoUpdated();
    ASSERT_EQ(vo->buildingCurrency, 4);
    vo->buildingCurrency = 0;
    // This update finds the level unchanged at 1, so an empty stock alone does not bring the 4
    // starter tags again.
    factory.OnUnitVoUpdated();
    EXPECT_EQ(vo->buildingCurrency, 0);
}

TEST_F(AmmoHqBuildingMonoTest, TagsFillUpToTheLevelsCapacityAndTheLabelCountsThem) {
    AmmoHqBuildingMono& factory = Factory();
    const auto vo = Vo(1, 9, 12);  // full of ammunition: the press stays still
    Bind(factory, vo);
    EXPECT_TRUE(factory.variablesRoot->activeSelf());
    EXPECT_EQ(factory.countText->text, "9 / 10");
    ASSERT_TRUE(factory.TempHasCapacity());
    factory.TempAddGreyTag(TransformVo(Vector3{5, 1, 5}, Quaternion::identity(), Vector3::one(), true), false);
    // The record counts the tag at the moment of the call; only its visual needs time to arrive.
    EXPECT_EQ(vo->buildingCurrency, 10);
    EXPECT_FALSE(factory.TempHasCapacity());
    // At 10 of 10 the call changes nothing: neither the record nor the pile goes past the
    // capacity.
    factory.TempAddGreyTag(TransformVo::Empty(), true);
    EXPECT_EQ(vo->buildingCurrency, 10);
    EXPECT_EQ(ShownTags(factory), 10);
    EXPECT_EQ(factory.countText->text, "10 / 10");
    // The new tag flies from where it was handed over back to its place on the pile.
    Transform* tenth = factory.tagVisuals[9]->transform();
    const Vector3 home{0.0f, 0.4f, 0.0f};
    // Measured before any frame is stepped, while the tag is still at the hand-over point. 0.12 s
    // later it has landed.
    EXPECT_GT(Vector3::Distance(tenth->localPosition(), home), 1.0f);
    Run(0.12f);
    test::ExpectNear(tenth->localPosition(), home);
}

TEST_F(AmmoHqBuildingMonoTest, EachTagBecomesTwoPiecesOfAmmunitionPerCycle) {
    AmmoHqBuildingMono& factory = Factory();
    const auto vo = Vo(1, 3);
    Bind(factory, vo);
    // Both counts change only when a cycle ends: nothing is produced at 2.9 s, and at 3.1 s one
    // tag has gone and two pieces have come.
    Run(2.9f);
    EXPECT_EQ(vo->buildingAmmoCount, 0);
    Run(0.2f);
    EXPECT_EQ(vo->buildingAmmoCount, 2);
    EXPECT_EQ(vo->buildingCurrency, 2);
    EXPECT_EQ(ShownAmmo(factory), 2);
    EXPECT_EQ(ShownTags(factory), 2);
    // This brings the time to 9.3 s, just past the third cycle: 3 tags have become 6 pieces.
    Run(6.2f);
    EXPECT_EQ(vo->buildingAmmoCount, 6);
    EXPECT_EQ(vo->buildingCurrency, 0);
    // Longer than a whole cycle, to show that the press does not run without tags.
    Run(3.5f);
    EXPECT_EQ(vo->buildingAmmoCount, 6);
}

TEST_F(AmmoHqBuildingMonoTest, AnOddCapacityEndsOneAbove) {
    AmmoHqBuildingMono& factory = Factory();
    // Set before Bind, with level 1 reading the second entry, 5.
    factory.maxAmmoCapacity = {0, 5, 5, 5, 5};
    const auto vo = Vo(1, 10);
    Bind(factory, vo);
    // Time enough for four cycles, but only three run. The capacity is compared before a cycle
    // starts: 4 is below 5, so a third cycle begins and ends at 6, which stops the fourth. Three
    // of the 10 tags are spent, leaving 7.
    Run(12.5f);
    EXPECT_EQ(vo->buildingAmmoCount, 6);
    EXPECT_EQ(vo->buildingCurrency, 7);
}

TEST_F(AmmoHqBuildingMonoTest, ThePressGrabsTheTopTagThenPushesOutAPiece) {
    AmmoHqBuildingMono& factory = Factory();
    const auto vo = Vo(1, 2);
    Bind(factory, vo);
    // T = 3: the tag reaches the press by 0.5625 s, the press is down at 0.75 s and up again
    // by 0.9375 s; the piece goes out until 2.4375 s and is on its slot at 3 s.
    Transform* press = factory.press.get();
    Transform* stick = factory.pressStick.get();
    ASSERT_NE(press, nullptr);
    ASSERT_NE(stick, nullptr);
    const float pressY = press->localPosition().y;
    Transform* top = factory.tagVisuals[1]->transform();
    const Vector3 pressPoint = factory.animationStartRefPoint->position();
    // At 0.6 s the tag has just arrived and the press has barely begun its way down, hence the
    // tolerance on its height.
    Run(0.6f);
    test::ExpectNear(top->position(), pressPoint, 0.05f);
    EXPECT_NEAR(press->localPosition().y, pressY, 0.05f);
    float lowest = pressY;
    float longest = 1.0f;
    // 80 frames of 0.005 s lead from 0.6 s to 1.0 s. Larger frames could step over the lowest
    // point at 0.75 s, so the extremes are collected on the way.
    for (int frame = 0; frame < 80; ++frame) {  // fine frames to 1.0 s
        Engine::Step(0.005f);
        lowest = std::min(lowest, press->localPosition().y);
        longest = std::max(longest, stick->localScale().y);
    }
    EXPECT_NEAR(lowest, AmmoHqBuildingMono::kPressDownY, 0.05f);
    EXPECT_NEAR(longest, AmmoHqBuildingMono::kPressStickScaleY, 0.5f);
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_NEAR(press->localPosition().y, pressY, 1e-3f);
    EXPECT_NEAR(stick->localScale().y, 1.0f, 1e-3f);
    Transform* piece = factory.ammoVisuals[0]->transform();
    const Vector3 slot{0.0f, 0.1f, 0.0f};  // the first slot of the template
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    // Stops at 2.44 s, just after the piece has finished its way out and before it has gone far
    // towards its slot.
    Run(1.44f);
    test::ExpectNear(piece->position(), pressPoint + Vector3{0.0f, -1.0f, 3.0f}, 0.15f);
    // Ends at 3.1 s, past the end of the cycle, when the piece lies on its slot and the record has
    // been credited.
    Run(0.66f);
    test::ExpectNear(piece->localPosition(), slot, 0.02f);
    EXPECT_EQ(vo->buildingAmmoCount, 2);
}

TEST_F(AmmoHqBuildingMonoTest, TheHintPulseRestoresItsScaleWhenKilledOrDone) {
    AmmoHqBuildingMono& factory = Factory();
    Bind(factory, Vo(1));
    const auto* holder = factory.CurrentRoot()->GetComponentInChildren<HqBuildingUpgradeHolder>(true);
    Transform* label = holder->unlockedRoot->GetComponentInChildren<TextLabel>(true)->transform();
    // Read before the pulse starts, as this is the scale that must come back.
    const Vector3 scale = label->localScale();
    factory.ShowUpgradeHint();
    Run(0.5f);
    test::ExpectNear(label->localScale(), scale + Vector3::one() * 0.75f, 0.02f);
    // Killing the tween in mid-pulse must restore the scale at once, with no frame in between.
    // Otherwise a pulse started afterwards would take the enlarged label as its normal size.
    Tweens::Kill(label);
    test::ExpectNear(label->localScale(), scale);

    factory.ShowUpgradeHint();
    // The pulse ends by itself within 3.1 s and leaves no tween on the label.
    Run(3.1f);
    EXPECT_FALSE(Tweens::IsTweening(label));
    test::ExpectNear(label->localScale(), scale);
}

}  // namespace
}  // namespace sv
